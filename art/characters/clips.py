"""The clips every body plays, one per animator state the game's content can reach, keyed as
turns of the joints from the rest pose.

A turn is (x, y, z) degrees about the armature's axes: x tips a limb forward (negative) or back,
y swings an arm up and out (positive) or down, z turns about the vertical, as seen on the left
side: the right side's turns are mirrored. Keys naming a joint without a side ("UpperArm")
apply to both sides; "Left..."/"Right..." keys win over them.
"""
import math

import bpy
from mathutils import Euler, Quaternion, Vector

FPS = 30
ARMS_DOWN = {"UpperArm": (0, -45, 0), "LowerArm": (-8, 0, 0)}


def cycle(length, steps, pose_at):
    """Keys of a looping clip: `pose_at(phase)` with phase 0..2pi over `length` seconds."""
    return [(length * i / steps, pose_at(2 * math.pi * i / steps)) for i in range(steps + 1)]


def hold(*keys):
    return list(keys)


def with_base(base, extra):
    pose = dict(base)
    pose.update(extra)
    return pose


def idle(ph):
    b = 2.5 * math.sin(ph)
    return with_base(ARMS_DOWN, {"Chest": (b, 0, 0), "Head": (-b, 0, 1.5 * math.sin(ph * 0.5))})


def walk(ph, stride=28, arm=22, lean=4):
    s = math.sin(ph)
    return {
        "Spine": (-lean, 0, 3 * s), "Chest": (0, 0, -5 * s),
        "LeftUpperLeg": (-stride * s, 0, 0), "RightUpperLeg": (stride * s, 0, 0),
        "LeftLowerLeg": (35 * max(0, math.sin(ph + 1.6)), 0, 0),
        "RightLowerLeg": (35 * max(0, math.sin(ph + 1.6 + math.pi)), 0, 0),
        "LeftFoot": (8 * s, 0, 0), "RightFoot": (-8 * s, 0, 0),
        "LeftUpperArm": (arm * s, -47, 0), "RightUpperArm": (-arm * s, -47, 0),
        "LowerArm": (-15 - 10 * abs(s), 0, 0),
    }


def run(ph):
    pose = walk(ph, stride=45, arm=40, lean=12)
    pose["LowerArm"] = (-80, 0, 0)
    pose["LeftLowerLeg"] = (70 * max(0, math.sin(ph + 1.6)), 0, 0)
    pose["RightLowerLeg"] = (70 * max(0, math.sin(ph + 1.6 + math.pi)), 0, 0)
    return pose


def talk(ph):
    s = math.sin(ph)
    return with_base(ARMS_DOWN, {
        "RightUpperArm": (-25 - 10 * s, -35, 0), "RightLowerArm": (-55 - 15 * s, 0, 20),
        "Head": (3 * math.sin(2 * ph), 0, 6 * s), "Chest": (0, 0, 3 * s),
    })


def listen(ph):
    return with_base(ARMS_DOWN, {"Head": (6 + 3 * math.sin(2 * ph), 6, 0), "Spine": (0, 2, 0)})


def happy(ph):
    up = abs(math.sin(ph * 1.5))
    return {"UpperArm": (-10, 20 + 80 * up, 0), "LowerArm": (-30, 0, 0),
            "Head": (-10 * up, 0, 0), "Chest": (-5 * up, 0, 0)}


def sad(ph):
    droop = min(1, ph)
    return with_base(ARMS_DOWN, {"Head": (25 * droop, 0, 0), "Chest": (12 * droop, 0, 0),
                                 "UpperArm": (5, -50, 0)})


def pose(ph):
    return {"LeftUpperArm": (0, 0, 0), "LeftLowerArm": (0, 0, 0),
            "RightUpperArm": (-60, -20, 0), "RightLowerArm": (-100, 0, -30),
            "LeftUpperLeg": (-8, 6, 0), "Hips": (0, 4, 0), "Head": (0, -10, 12)}


def dance(ph):
    s = math.sin(ph)
    return {"Hips": (0, 8 * s, 10 * s), "Chest": (0, -10 * s, -10 * s),
            "LeftUpperArm": (-30, 60 + 30 * s, 0), "RightUpperArm": (-30, 60 - 30 * s, 0),
            "LowerArm": (-60, 0, 0), "LeftUpperLeg": (-15 * max(0, s), 0, 0),
            "RightUpperLeg": (-15 * max(0, -s), 0, 0),
            "LeftLowerLeg": (25 * max(0, s), 0, 0), "RightLowerLeg": (25 * max(0, -s), 0, 0),
            "Head": (0, 10 * s, 0)}


def dance2(ph):
    s, c = math.sin(ph), math.cos(ph)
    return {"Spine": (0, 0, 25 * s), "UpperArm": (-80 - 20 * c, 30, 0), "LowerArm": (-20, 0, 0),
            "LeftUpperLeg": (-20 * max(0, c), 0, 0), "RightUpperLeg": (-20 * max(0, -c), 0, 0),
            "LeftLowerLeg": (40 * max(0, c), 0, 0), "RightLowerLeg": (40 * max(0, -c), 0, 0),
            "Head": (-10 * abs(s), 0, -10 * s)}


def cheer(ph):
    up = abs(math.sin(ph))
    return {"UpperArm": (-20, 100 + 20 * up, 0), "LowerArm": (-10, 0, 0), "Head": (-15, 0, 0),
            "UpperLeg": (-10 * up, 0, 0), "LowerLeg": (20 * up, 0, 0)}


def clap(ph):
    c = abs(math.sin(ph * 2))
    return {"UpperArm": (-55, -10, 0), "LeftLowerArm": (-50, 0, 20 + 25 * c),
            "RightLowerArm": (-50, 0, 20 + 25 * c), "Head": (-5, 0, 0)}


def karate(ph):
    s = math.sin(ph)
    return {"Hips": (0, 0, -20), "Chest": (0, 0, 10), "LeftUpperLeg": (-25, 10, 0),
            "LeftLowerLeg": (30, 0, 0), "RightUpperLeg": (15, -10, 0), "RightLowerLeg": (30, 0, 0),
            "LeftUpperArm": (-50, -10, 0), "LeftLowerArm": (-90, 0, 0),
            "RightUpperArm": (-30, -20, 0), "RightLowerArm": (-110, 0, 0),
            "Spine": (3 * s, 0, 0)}


def carry(two_hands):
    def at(ph):
        p = with_base(idle(ph), {"RightUpperArm": (-40, -25, 0), "RightLowerArm": (-60, 0, 0)})
        if two_hands:
            p["LeftUpperArm"] = (-40, -25, 0)
            p["LeftLowerArm"] = (-60, 0, 0)
        return p
    return at


def sit(ph):
    # "Drop": the hips come down by the thigh's length, so the shins stand on the floor
    return with_base(ARMS_DOWN, {"UpperLeg": (-90, 0, 0), "LowerLeg": (90, 0, 0),
                                 "Chest": (2 * math.sin(ph), 0, 0),
                                 "UpperArm": (-40, -45, 0), "LowerArm": (-40, 0, 0), "Drop": True})


def writing(ph):
    s = math.sin(ph)
    return with_base(ARMS_DOWN, {"RightUpperArm": (-120 - 10 * s, -10, 15 * math.cos(ph)),
                                 "RightLowerArm": (-20, 0, 0), "Head": (-10, 0, 5 * s)})


def turn_around(ph):
    return with_base(ARMS_DOWN, {"Hips": (0, 0, math.degrees(ph))})


def once(length, keys):
    """Keys of a one-off clip: a list of (normalised time, pose)."""
    return [(length * t, p) for t, p in keys]


GUARD = karate(0)
IDLE = idle(0)
CLIPS = {
    "Idle": (True, cycle(2.0, 4, idle)),
    "Walk": (True, cycle(1.0, 8, walk)),
    "Run": (True, cycle(0.7, 8, run)),
    "Talk": (True, cycle(2.0, 6, talk)),
    "Listen": (True, cycle(2.0, 4, listen)),
    "Happy": (False, cycle(1.5, 6, happy)),
    "Sad": (False, once(1.5, [(0, IDLE), (0.4, sad(1)), (1, sad(1))])),
    "Pose": (True, once(1.0, [(0, pose(0)), (1, pose(0))])),
    "Dance": (True, cycle(1.0, 8, dance)),
    "Dance2": (True, cycle(2.0, 8, dance2)),
    "Throw": (False, once(0.8, [(0, IDLE),
                                (0.35, with_base(IDLE, {"RightUpperArm": (60, 60, 0), "RightLowerArm": (-70, 0, 0), "Chest": (0, 0, 20)})),
                                (0.6, with_base(IDLE, {"RightUpperArm": (-110, 10, 0), "RightLowerArm": (-5, 0, 0), "Chest": (-10, 0, -15)})),
                                (1, IDLE)])),
    "Kick": (False, once(0.8, [(0, IDLE), (0.3, with_base(IDLE, {"RightUpperLeg": (25, 0, 0), "RightLowerLeg": (70, 0, 0)})),
                               (0.55, with_base(IDLE, {"RightUpperLeg": (-80, 0, 0), "RightLowerLeg": (5, 0, 0), "Spine": (10, 0, 0)})),
                               (1, IDLE)])),
    "WritingOnBoard": (False, cycle(1.0, 4, writing)),
    "Sit": (True, cycle(2.0, 2, sit)),
    "CarryOne": (True, cycle(2.0, 4, carry(False))),
    "CarryTwo": (True, cycle(2.0, 4, carry(True))),
    "Cheer": (True, cycle(1.0, 4, cheer)),
    "Clap": (False, cycle(1.5, 6, clap)),
    "Lose": (False, once(1.5, [(0, IDLE), (0.3, sad(1)), (1, with_base(sad(1), {"UpperArm": (-30, -40, 0), "LowerArm": (-80, 0, 0), "Head": (35, 0, 0)}))])),
    "KarateStance": (True, cycle(1.0, 4, karate)),
    "Punch": (False, once(0.5, [(0, GUARD), (0.4, with_base(GUARD, {"RightUpperArm": (-85, 15, 0), "RightLowerArm": (0, 0, 0), "Chest": (0, 0, -25)})), (1, GUARD)])),
    "BlockRight": (False, once(0.5, [(0, GUARD), (0.5, with_base(GUARD, {"RightUpperArm": (-60, 40, 0), "RightLowerArm": (-120, 0, 0), "Hips": (0, 0, -30)})), (1, GUARD)])),
    "BlockLeft": (False, once(0.5, [(0, GUARD), (0.5, with_base(GUARD, {"LeftUpperArm": (-60, 40, 0), "LeftLowerArm": (-120, 0, 0), "Hips": (0, 0, -10)})), (1, GUARD)])),
    "Hit": (False, once(0.6, [(0, GUARD), (0.3, with_base(GUARD, {"Chest": (25, 0, 10), "Head": (25, 0, 0), "Spine": (10, 0, 0)})), (1, GUARD)])),
    "Fall": (False, once(1.2, [(0, IDLE), (0.5, with_base(IDLE, {"Spine": (30, 0, 0), "UpperLeg": (-40, 0, 0), "LowerLeg": (60, 0, 0)})),
                               (1, {"Hips": (90, 0, 0), "UpperArm": (0, 30, 0), "Head": (-10, 0, 0)})])),
    "Down": (True, once(1.0, [(0, {"Hips": (90, 0, 0), "UpperArm": (0, 30, 0), "Head": (-10, 0, 0)}),
                              (1, {"Hips": (90, 0, 0), "UpperArm": (0, 30, 0), "Head": (-10, 0, 0)})])),
    "TurnAround": (True, cycle(4.0, 8, turn_around)),
}


def _resolve(pose):
    """Expand side-less keys into both sides, mirrored."""
    out = {}
    pose = {name: turn for name, turn in pose.items() if name != "Drop"}
    for name, turn in pose.items():
        if _sided(name):
            out["Left" + name] = turn
            out["Right" + name] = turn
    for name, turn in pose.items():
        if not _sided(name):
            out[name] = turn
    for name, (x, y, z) in list(out.items()):
        if name.startswith("Right"):
            out[name] = (x, -y, -z)
    return out


def _sided(name):
    return name in ("Shoulder", "UpperArm", "LowerArm", "Hand", "UpperLeg", "LowerLeg", "Foot")


def _local(bone, turn):
    """The pose-bone rotation that turns `bone` by `turn` in armature axes."""
    world = Euler([math.radians(a) for a in turn], "XYZ").to_matrix()
    rest = bone.bone.matrix_local.to_3x3()
    return (rest.inverted() @ world @ rest).to_quaternion()


def build_clips(rig):
    rig.animation_data_create()
    bones = rig.pose.bones
    for pb in bones:
        pb.rotation_mode = "QUATERNION"
    for name, (loop, keys) in CLIPS.items():
        action = bpy.data.actions.new(name)
        action.use_fake_user = True
        rig.animation_data.action = action
        for t, pose in keys:
            resolved = _resolve(pose)
            frame = t * FPS
            for pb in bones:
                if not pb.bone.use_deform:
                    continue
                turn = resolved.get(pb.name, (0, 0, 0))
                q = _local(pb, turn)
                if pb.rotation_quaternion.dot(q) < 0:
                    q.negate()
                pb.rotation_quaternion = q
                pb.keyframe_insert("rotation_quaternion", frame=frame)
            if pose.get("Drop"):
                hips = bones["Hips"]
                down = Vector((0, 0, -bones["LeftUpperLeg"].bone.length))
                hips.location = hips.bone.matrix_local.to_3x3().inverted() @ down
                hips.keyframe_insert("location", frame=frame)
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "LINEAR"
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
        rig.animation_data.action = None
