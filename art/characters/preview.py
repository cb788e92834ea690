"""Renders a model's clip to a PNG for a look without the game:

    blender -b --factory-startup -P art/characters/preview.py -- MODEL.glb CLIP SECONDS OUT.png [HAIR.glb GLASSES.glb]
"""
import math
import sys

import bpy
import numpy

# the importer of Blender 3.4 still names an alias newer numpy dropped
if not hasattr(numpy, "bool"):
    numpy.bool = bool
from mathutils import Matrix, Vector

args = sys.argv[sys.argv.index("--") + 1:]
model, clip, seconds, out = args[0], args[1], float(args[2]), args[3]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=model)
rig = next(o for o in bpy.context.scene.objects if o.type == "ARMATURE")
rig.animation_data.action = bpy.data.actions[clip] if clip in bpy.data.actions else \
    next(a for a in bpy.data.actions if a.name.startswith(clip))
for track in rig.animation_data.nla_tracks:
    track.mute = True
scene = bpy.context.scene
scene.render.fps = 30
scene.frame_set(round(seconds * 30))
for path, socket in zip(args[4:], ("HeadTop", "Eyes")):
    before = set(scene.objects)
    bpy.ops.import_scene.gltf(filepath=path)
    for obj in set(scene.objects) - before:
        if obj.parent is None:
            # the model's frame is the socket's rest frame: follow the bone's pose, not its axes
            pb = rig.pose.bones[socket]
            obj.matrix_world = rig.matrix_world @ pb.matrix @ pb.bone.matrix_local.inverted() \
                @ Matrix.Translation(pb.bone.head_local) @ obj.matrix_world
cam = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
scene.collection.objects.link(cam)
scene.camera = cam
cam.location = Vector((0.7, -2.0, 1.0))
cam.rotation_euler = (math.radians(85), 0, math.radians(20))
sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
sun.rotation_euler = (math.radians(40), math.radians(20), math.radians(30))
scene.collection.objects.link(sun)
world = bpy.data.worlds.new("World")
world.color = (0.6, 0.65, 0.7)
scene.world = world
scene.render.engine = "CYCLES"
scene.cycles.samples = 16
scene.cycles.use_denoising = False
scene.render.resolution_x, scene.render.resolution_y = 320, 400
scene.render.filepath = out
bpy.ops.render.render(write_still=True)
