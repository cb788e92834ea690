"""A body mesh grown from the joints with a skin modifier, then smoothed, UV-mapped and split
into the regions clothes colour: skin, top, bottom, shoes."""
import math

import bmesh
import bpy
from mathutils import Vector

from rig import ARM_DROP


def _graph(p, b):
    """Vertices (position, radius x, radius y) and edges of the body's skin graph."""
    verts, edges = [], []

    def add(pos, rx, ry=None, link=None):
        verts.append((Vector(pos), rx, ry if ry is not None else rx))
        i = len(verts) - 1
        if link is not None:
            edges.append((link, i))
        return i

    g = b["girth"]
    pelvis = add(p["Hips"][0], 0.13 * g, 0.09 * g)
    waist = add(p["Spine"][0] + Vector((0, 0, 0.02)), 0.115 * g, 0.08 * g, pelvis)
    chest = add(p["Chest"][0] + Vector((0, 0, 0.04)), 0.135 * g, 0.085 * g, waist)
    upper = add(p["Chest"][1] - Vector((0, 0, 0.03)), 0.12 * g, 0.075 * g, chest)
    neck = add(p["Neck"][1] + Vector((0, 0.01, 0.02)), 0.045, 0.045, upper)
    for sx, side in ((-1, "Left"), (1, "Right")):
        arm = Vector((sx * math.cos(ARM_DROP), 0, -math.sin(ARM_DROP)))
        shoulder = add(p[side + "UpperArm"][0] + arm * 0.02, 0.05 * g, None, upper)
        elbow = add(p[side + "LowerArm"][0], 0.04 * g, None, shoulder)
        wrist = add(p[side + "Hand"][0], 0.03, 0.025, elbow)
        palm = add(p[side + "Hand"][0] + arm * b["hand"] * 0.45, 0.035, 0.015, wrist)
        # four fingers fanned along the palm's width, a thumb turned to the front
        across = Vector((0, -1, 0))
        for k in range(4):
            off = across * ((k - 1.5) * 0.014)
            base = add(palm_pos(p, side, arm, b, 0.75) + off, 0.008, None, palm)
            add(palm_pos(p, side, arm, b, 1.35) + off * 1.1, 0.007, None, base)
        tb = add(palm_pos(p, side, arm, b, 0.35) + Vector((0, -0.025, 0)), 0.009, None, wrist)
        add(palm_pos(p, side, arm, b, 0.75) + Vector((0, -0.045, 0)), 0.008, None, tb)
        hip = add(p[side + "UpperLeg"][0], 0.075 * g, 0.08 * g, pelvis)
        knee = add(p[side + "LowerLeg"][0], 0.052 * g, None, hip)
        ankle = add(p[side + "Foot"][0], 0.038, None, knee)
        heel = add(p[side + "Foot"][0] + Vector((0, 0.02, -b["ankle"] + 0.04)), 0.04, 0.04, ankle)
        toe = add(Vector((p[side + "Foot"][1].x, p[side + "Foot"][1].y, 0.035)), 0.045, 0.035, heel)
    return verts, edges


def palm_pos(p, side, arm, b, f):
    return p[side + "Hand"][0] + arm * b["hand"] * f


def _skin_object(name, verts, edges):
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([v[0] for v in verts], edges, [])
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    skin = obj.modifiers.new("Skin", "SKIN")
    skin.use_smooth_shade = True
    for i, (pos, rx, ry) in enumerate(verts):
        sv = mesh.skin_vertices[0].data[i]
        sv.radius = (rx, ry)
        sv.use_root = i == 0
    sub = obj.modifiers.new("Smooth", "SUBSURF")
    sub.levels = 1
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    for m in list(obj.modifiers):
        bpy.ops.object.modifier_apply(modifier=m.name)
    return obj


def region(co, p, b):
    """Which clothing region a body vertex belongs to."""
    if co.z < b["ankle"] + 0.03:
        return "Shoes"
    if abs(co.x) > p["LeftLowerArm"][0].x * -1 + 0.02 and co.z < p["LeftLowerArm"][0].z + 0.01:
        return "Skin"  # forearms and hands
    if co.z > p["Neck"][0].z + 0.005:
        return "Skin"
    waist = p["Spine"][0].z + 0.04
    if co.z < waist:
        if b.get("shorts") and co.z < p["LeftLowerLeg"][0].z + 0.06:
            return "Skin"
        return "Bottom"
    return "Top"


def build_body(name, p, b, materials):
    verts, edges = _graph(p, b)
    obj = _skin_object(name, verts, edges)
    order = ["Skin", "Top", "Bottom", "Shoes"]
    for key in order:
        obj.data.materials.append(materials[key])
    for poly in obj.data.polygons:
        poly.material_index = order.index(region(poly.center, p, b))
    unwrap(obj)
    return obj


def unwrap(obj):
    bpy.ops.object.select_all(action="DESELECT")
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(66), island_margin=0.02)
    bpy.ops.object.mode_set(mode="OBJECT")
