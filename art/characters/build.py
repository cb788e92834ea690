"""Builds every character model, hair style and glasses into content/models/.

    blender -b --factory-startup -P art/characters/build.py -- OUT_DIR [NAME...]
"""
import os
import sys

import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import accessories  # noqa: E402
import bmesh  # noqa: E402
from body import build_body  # noqa: E402
from cast import BODIES  # noqa: E402
from clips import build_clips  # noqa: E402
from face import build_head  # noqa: E402
from rig import build_armature  # noqa: E402
from weights import bind  # noqa: E402


def fresh():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 30


def material(name, colour, alpha=1.0, rough=0.8):
    m = bpy.data.materials.new(name)
    m.use_nodes = True
    bsdf = m.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*colour, alpha)
    bsdf.inputs["Roughness"].default_value = rough
    if alpha < 1:
        bsdf.inputs["Alpha"].default_value = alpha
        m.blend_method = "BLEND"
    return m


def export(path, **options):
    bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", export_yup=True,
                              export_texcoords=True, export_normals=True, export_colors=False,
                              export_cameras=False, export_lights=False, export_extras=False,
                              export_morph_normal=False, **options)


def build_character(name, out):
    fresh()
    b, (skin, top, bottom, shoes) = BODIES[name]
    mats = {"Skin": material("Skin", skin), "Top": material("Top", top),
            "Bottom": material("Bottom", bottom), "Shoes": material("Shoes", shoes),
            "Eye": material("Eye", (0.97, 0.97, 0.97), rough=0.3),
            "Pupil": material("Pupil", (0.08, 0.06, 0.05), rough=0.2),
            "Brow": material("Brow", (0.15, 0.09, 0.05)), "Mouth": material("Mouth", (0.6, 0.2, 0.2))}
    rig, points = build_armature(name, b)
    body = build_body(name + "Body", points, b, mats)
    head = build_head(name + "Head", points, b, mats)
    bind(rig, body, head, points)
    build_clips(rig)
    export(os.path.join(out, name + ".glb"), export_animations=True, export_nla_strips=True,
           export_force_sampling=False, export_skins=True, export_morph=True,
           export_def_bones=False, export_all_influences=False)


def build_hair(index, out):
    fresh()
    bm = bmesh.new()
    accessories.HAIR[index](bm)
    bmesh.ops.translate(bm, vec=accessories.FROM_TOP, verts=bm.verts)
    accessories.mesh_object("Hair%d" % index, bm,
                            material("Hair", accessories.HAIR_COLOURS[index], rough=0.6))
    export(os.path.join(out, "Hair%d.glb" % index), export_animations=False, export_skins=False)


def build_glasses(index, out):
    fresh()
    style, shape, lens = accessories.GLASSES[index]
    frame, lenses = bmesh.new(), bmesh.new()
    accessories.glasses(frame, lens_bm=lenses, **shape)
    accessories.mesh_object("Glasses%d" % index, frame, material("Frame", (0.1, 0.1, 0.12), rough=0.3))
    colour = lens or (0.85, 0.9, 1.0, 0.25)
    accessories.mesh_object("Glasses%dLenses" % index, lenses,
                            material("Lens", colour[:3], alpha=colour[3], rough=0.1))
    export(os.path.join(out, "Glasses%d.glb" % index), export_animations=False, export_skins=False)


def main():
    args = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = os.path.abspath(args[0] if args else "content/models")
    wanted = set(args[1:])
    os.makedirs(out, exist_ok=True)
    for name in BODIES:
        if not wanted or name in wanted:
            build_character(name, out)
    for i in range(len(accessories.HAIR)):
        if not wanted or "Hair%d" % i in wanted:
            build_hair(i, out)
    for i in range(len(accessories.GLASSES)):
        if not wanted or "Glasses%d" % i in wanted:
            build_glasses(i, out)


main()
