"""Joint layout and armature shared by every body.

Blender axes: Z up, the character faces -Y and its left side is at -X (the game's +Z forward,
-X left once the exporter turns Y up). Every body has the same joint directions, only lengths
differ, so a clip made on one body plays on all of them.
"""
import math

import bpy
from mathutils import Vector

# Arms rest 40 degrees below the horizontal: skinning stays clean at the shoulder and clips
# only need small turns to reach either side.
ARM_DROP = math.radians(40)

# name, parent, deforms
JOINTS = [
    ("Hips", None, True),
    ("Spine", "Hips", True),
    ("Chest", "Spine", True),
    ("Neck", "Chest", True),
    ("Head", "Neck", True),
    ("HeadTop", "Head", False),
    ("Eyes", "Head", False),
    ("LeftShoulder", "Chest", True),
    ("LeftUpperArm", "LeftShoulder", True),
    ("LeftLowerArm", "LeftUpperArm", True),
    ("LeftHand", "LeftLowerArm", True),
    ("RightShoulder", "Chest", True),
    ("RightUpperArm", "RightShoulder", True),
    ("RightLowerArm", "RightUpperArm", True),
    ("RightHand", "RightLowerArm", True),
    ("LeftUpperLeg", "Hips", True),
    ("LeftLowerLeg", "LeftUpperLeg", True),
    ("LeftFoot", "LeftLowerLeg", True),
    ("RightUpperLeg", "Hips", True),
    ("RightLowerLeg", "RightUpperLeg", True),
    ("RightFoot", "RightLowerLeg", True),
]


def joint_points(b):
    """Head and tail of every joint for build `b` (a dict of lengths, see cast.py)."""
    p = {}
    hip_z = b["leg"] + b["ankle"]
    p["Hips"] = (Vector((0, 0, hip_z)), Vector((0, 0, hip_z + b["spine"] * 0.3)))
    spine0 = p["Hips"][1]
    p["Spine"] = (spine0, spine0 + Vector((0, 0, b["spine"] * 0.35)))
    p["Chest"] = (p["Spine"][1], p["Spine"][1] + Vector((0, 0, b["spine"] * 0.35)))
    neck0 = p["Chest"][1]
    p["Neck"] = (neck0, neck0 + Vector((0, 0, b["neck"])))
    head0 = p["Neck"][1]
    p["Head"] = (head0, head0 + Vector((0, 0, b["head"] * 2.1)))
    top = head0 + Vector((0, 0, b["head"] * 2.1))
    p["HeadTop"] = (top, top + Vector((0, 0, 0.05)))
    # Both sockets point up like the head, so what hangs on them needs no turn of its own.
    eyes = head0 + Vector((0, -b["head"] * 0.86, b["head"] * 1.1))
    p["Eyes"] = (eyes, eyes + Vector((0, 0, 0.05)))
    for side, sx in (("Left", -1), ("Right", 1)):
        sh0 = neck0 + Vector((sx * 0.03, 0, -0.03))
        sh1 = sh0 + Vector((sx * b["shoulders"], 0, -0.02))
        p[side + "Shoulder"] = (sh0, sh1)
        arm = Vector((sx * math.cos(ARM_DROP), 0, -math.sin(ARM_DROP)))
        elbow = sh1 + arm * b["upperArm"]
        wrist = elbow + arm * b["lowerArm"]
        p[side + "UpperArm"] = (sh1, elbow)
        p[side + "LowerArm"] = (elbow, wrist)
        p[side + "Hand"] = (wrist, wrist + arm * b["hand"])
        hip = Vector((sx * b["hipWidth"], 0, hip_z - 0.02))
        knee = Vector((hip.x, 0, b["ankle"] + b["leg"] * 0.52))
        ankle = Vector((hip.x, 0, b["ankle"]))
        p[side + "UpperLeg"] = (hip, knee)
        p[side + "LowerLeg"] = (knee, ankle)
        p[side + "Foot"] = (ankle, Vector((hip.x, -b["foot"], 0.02)))
    return p


def build_armature(name, b):
    data = bpy.data.armatures.new(name + "Rig")
    rig = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    points = joint_points(b)
    for joint, parent, deform in JOINTS:
        bone = data.edit_bones.new(joint)
        bone.head, bone.tail = points[joint]
        bone.roll = 0
        bone.use_deform = deform
        if parent:
            bone.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig, points
