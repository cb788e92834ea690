"""Hair styles and glasses, modelled around the one head size every body shares, with their
origin at the socket they hang on ("HeadTop" for hair, "Eyes" for glasses)."""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector

HEAD = 0.135  # the head radius of every body
# where the skull's centre lies from each socket
FROM_TOP = Vector((0, 0, -HEAD * 1.05))
FROM_EYES = Vector((0, HEAD * 0.86, -HEAD * 0.05))


def _cap(bm, scale, keep, segments=24, rings=14):
    """A shell over the skull: the sphere's vertices outside `keep(x, y, z)` (unit sphere
    coordinates) are removed."""
    verts = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)["verts"]
    gone = [v for v in verts if not keep(v.co.x, v.co.y, v.co.z)]
    bmesh.ops.delete(bm, geom=gone, context="VERTS")
    left = [v for v in bm.verts if v.is_valid and v in set(verts)]
    bmesh.ops.transform(bm, matrix=Matrix.Diagonal(Vector(scale).to_4d()) , verts=left)
    return left


def _blob(bm, centre, size, segments=12, rings=8):
    verts = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)["verts"]
    bmesh.ops.transform(bm, matrix=Matrix.Diagonal(Vector(size).to_4d()), verts=verts)
    bmesh.ops.translate(bm, vec=Vector(centre), verts=verts)
    return verts


def _shell_scale(k=1.0):
    return (HEAD * 0.95 * 1.1 * k, HEAD * 1.1 * k, HEAD * 1.05 * 1.1 * k)


def _hairline(x, y, z):
    # above the brows in front, lower at the back and sides
    return z > (0.25 if y < -0.3 else -0.15 - 0.25 * max(0, y))


def hair_crop(bm):
    _cap(bm, _shell_scale(1.0), _hairline)


def hair_bob(bm):
    _cap(bm, _shell_scale(1.06), lambda x, y, z: (z > 0.3 or y > -0.55) and z > -0.75)


def hair_ponytail(bm):
    _cap(bm, _shell_scale(1.02), _hairline)
    _blob(bm, (0, HEAD * 1.05, HEAD * 0.25), (HEAD * 0.25, HEAD * 0.25, HEAD * 0.25))
    _blob(bm, (0, HEAD * 1.25, -HEAD * 0.45), (HEAD * 0.22, HEAD * 0.25, HEAD * 0.75))


def hair_long(bm):
    _cap(bm, _shell_scale(1.06), lambda x, y, z: z > 0.3 or y > -0.5)
    verts = _cap(bm, (HEAD * 1.0, HEAD * 0.55, HEAD * 1.6), lambda x, y, z: y > 0.2 and z < 0.4)
    bmesh.ops.translate(bm, vec=Vector((0, HEAD * 0.55, -HEAD * 0.9)), verts=verts)


def hair_spiky(bm):
    _cap(bm, _shell_scale(1.0), _hairline)
    for i in range(7):
        a = (i - 3) * 0.38
        tip = Vector((math.sin(a) * HEAD * 0.6, -math.cos(a) * HEAD * 0.2 + HEAD * 0.1, HEAD * 1.15))
        made = bmesh.ops.create_cone(bm, cap_ends=True, segments=6, radius1=HEAD * 0.22,
                                     radius2=0.0, depth=HEAD * 0.5)
        tilt = Matrix.Rotation(a * 0.6, 4, "Y") @ Matrix.Rotation(-0.3, 4, "X")
        bmesh.ops.transform(bm, matrix=tilt, verts=made["verts"])
        bmesh.ops.translate(bm, vec=tip, verts=made["verts"])


def hair_buns(bm):
    _cap(bm, _shell_scale(1.02), _hairline)
    for sx in (-1, 1):
        _blob(bm, (sx * HEAD * 0.6, HEAD * 0.1, HEAD * 0.95), (HEAD * 0.3,) * 3)


HAIR = [hair_crop, hair_bob, hair_ponytail, hair_long, hair_spiky, hair_buns]
HAIR_COLOURS = [(0.12, 0.07, 0.04), (0.45, 0.25, 0.1), (0.05, 0.04, 0.04),
                (0.75, 0.55, 0.25), (0.25, 0.12, 0.06), (0.55, 0.15, 0.08)]


def _ring(bm, centre, rx, rz, thick, segments=20):
    """A lens frame: a closed loop of small boxes around (rx, rz)."""
    pts = [Vector((centre.x + rx * math.cos(2 * math.pi * i / segments), centre.y,
                   centre.z + rz * math.sin(2 * math.pi * i / segments))) for i in range(segments)]
    for a, b in zip(pts, pts[1:] + pts[:1]):
        _bar(bm, a, b, thick)
    return pts


def _bar(bm, a, b, thick):
    d = b - a
    made = bmesh.ops.create_cube(bm, size=1.0)["verts"]
    rot = Vector((0, 0, 1)).rotation_difference(d.normalized()).to_matrix().to_4x4()
    scale = Matrix.Diagonal(Vector((thick, thick, d.length + thick * 0.5, 1)))
    bmesh.ops.transform(bm, matrix=rot @ scale, verts=made)
    bmesh.ops.translate(bm, vec=(a + b) / 2, verts=made)


def glasses(bm, lens_w, lens_h, thick, lens_bm=None):
    """Frames hang at the eyes socket; lenses (if any) go into `lens_bm`."""
    y = -HEAD * 0.26  # clear of the nose
    for sx in (-1, 1):
        c = Vector((sx * HEAD * 0.36, y, 0))
        _ring(bm, c, lens_w, lens_h, thick)
        if lens_bm is not None:
            _blob(lens_bm, c + Vector((0, 0.002, 0)), (lens_w, 0.002, lens_h), 16, 4)
        # temple from the outer edge back to the ear
        outer = Vector((sx * (HEAD * 0.36 + lens_w), y, 0))
        ear = Vector((sx * HEAD * 0.98, FROM_EYES.y + 0.0, -HEAD * 0.02))
        _bar(bm, outer, ear, thick)
    _bar(bm, Vector((-HEAD * 0.36 + lens_w, y, lens_h * 0.3)),
         Vector((HEAD * 0.36 - lens_w, y, lens_h * 0.3)), thick)


GLASSES = [
    ("Round", dict(lens_w=HEAD * 0.2, lens_h=HEAD * 0.2, thick=0.004), None),
    ("Square", dict(lens_w=HEAD * 0.24, lens_h=HEAD * 0.16, thick=0.006), None),
    ("Thin", dict(lens_w=HEAD * 0.22, lens_h=HEAD * 0.12, thick=0.0025), None),
    ("Shades", dict(lens_w=HEAD * 0.24, lens_h=HEAD * 0.17, thick=0.005), (0.05, 0.05, 0.08, 0.85)),
]


def mesh_object(name, bm, material):
    mesh = bpy.data.meshes.new(name)
    for f in bm.faces:
        f.smooth = True
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    obj.data.materials.append(material)
    return obj
