"""The head: a shaped sphere with nose, ears, eyes, brows and a mouth, and the face's shape
keys (the morph targets "Happy", "Sad", "Talk" and "Blink")."""
import bmesh
import bpy
from mathutils import Matrix, Vector


def _ellipsoid(bm, centre, size, segments=12, rings=8):
    made = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=rings, radius=1.0)
    verts = made["verts"]
    bmesh.ops.transform(bm, matrix=Matrix.Diagonal(Vector(size).to_4d()), verts=verts)
    bmesh.ops.translate(bm, vec=Vector(centre), verts=verts)
    return verts


def build_head(name, p, b, materials):
    r = b["head"]
    centre = p["Head"][0] + Vector((0, 0, r * 1.05))
    bm = bmesh.new()
    parts = {}
    skull = _ellipsoid(bm, (0, 0, 0), (r * 0.95, r, r * 1.05), 24, 16)
    for v in skull:
        c = v.co
        if c.z < 0:  # narrow the jaw toward the chin
            c.x *= 1 - 0.25 * (-c.z / r)
            c.y *= 1 - 0.1 * (-c.z / r)
        if c.y < -r * 0.8 and abs(c.x) < r * 0.2 and -r * 0.25 < c.z < r * 0.15:
            c.y -= r * 0.12 * (1 - abs(c.x) / (r * 0.2))  # nose
    bmesh.ops.translate(bm, vec=centre, verts=skull)
    parts["Skin"] = list(skull)
    for sx in (-1, 1):
        ear = _ellipsoid(bm, centre + Vector((sx * r * 0.95, 0.01, 0)), (r * 0.1, r * 0.2, r * 0.28))
        parts["Skin"] += ear
    eye_y = centre.y - r * 0.86
    eye_z = centre.z + r * 0.05
    for sx, side in ((-1, "Left"), (1, "Right")):
        ex = sx * r * 0.36
        parts["Eye" + side] = _ellipsoid(bm, (ex, eye_y, eye_z), (r * 0.17, r * 0.09, r * 0.21))
        parts["Pupil" + side] = _ellipsoid(bm, (ex, eye_y - r * 0.07, eye_z - r * 0.02),
                                           (r * 0.09, r * 0.05, r * 0.12), 10, 6)
        brow = bmesh.ops.create_cube(bm, size=1.0)["verts"]
        bmesh.ops.transform(bm, matrix=Matrix.Diagonal(Vector((r * 0.3, r * 0.05, r * 0.06, 1))),
                            verts=brow)
        bmesh.ops.translate(bm, vec=Vector((ex, eye_y + r * 0.04, eye_z + r * 0.32)), verts=brow)
        parts["Brow" + side] = brow
    mouth_centre = Vector((0, centre.y - r * 0.9, centre.z - r * 0.45))
    parts["Mouth"] = _ellipsoid(bm, mouth_centre, (r * 0.26, r * 0.06, r * 0.05), 12, 6)

    order = ["Skin", "Eye", "Pupil", "Brow", "Mouth"]
    bm.verts.index_update()
    kind_of = {}
    for key, verts in parts.items():
        kind = next(k for k in order if key.startswith(k))
        for v in verts:
            kind_of[v.index] = order.index(kind)
    for f in bm.faces:
        f.material_index = kind_of[f.verts[0].index]
        f.smooth = True
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    for key in order:
        obj.data.materials.append(materials[key])
    _shape_keys(obj, r, centre, mouth_centre, eye_z)
    return obj


def _shape_keys(obj, r, centre, mouth, eye_z):
    mats = [obj.data.materials[i].name for i in range(len(obj.data.materials))]
    kind_of = {}
    for poly in obj.data.polygons:
        for vi in poly.vertices:
            kind_of[vi] = mats[poly.material_index]
    basis = obj.shape_key_add(name="Basis")
    basis.interpolation = "KEY_LINEAR"

    def key(name, move):
        k = obj.shape_key_add(name=name, from_mix=False)
        for i, v in enumerate(obj.data.vertices):
            d = move(kind_of.get(i, ""), v.co.copy())
            if d is not None:
                k.data[i].co = v.co + d

    def curve(kind, co, lift):
        if kind.startswith("Mouth"):
            return Vector((0, 0, lift * ((co.x / (r * 0.26)) ** 2 - 0.3) * r * 0.12))
        return None

    def happy(kind, co):
        if kind.startswith("Brow"):
            return Vector((0, 0, r * 0.04))
        return curve(kind, co, 1)

    def sad(kind, co):
        if kind.startswith("Brow"):
            return Vector((0, 0, r * 0.05 * (1 - abs(co.x) / (r * 0.5))))
        return curve(kind, co, -1)

    def talk(kind, co):
        if kind.startswith("Mouth"):
            return Vector((0, 0, (co.z - mouth.z) * 2.2))
        return None

    def blink(kind, co):
        if kind.startswith("Eye") or kind.startswith("Pupil"):
            return Vector((0, 0, (eye_z - co.z) * 0.9))
        return None

    key("Happy", happy)
    key("Sad", sad)
    key("Talk", talk)
    key("Blink", blink)
