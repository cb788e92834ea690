"""Skin weights: each body vertex follows its nearest bones, at most four, weighted by a steep
fall-off of the distance to each bone's segment; the head and face follow the head alone."""
import bpy
from mathutils import Vector
from mathutils.geometry import intersect_point_line

FALLOFF = 6  # higher: sharper creases at the joints
MAX_INFLUENCES = 4


def _distance(co, head, tail):
    point, t = intersect_point_line(co, head, tail)
    t = max(0.0, min(1.0, t))
    return (co - head.lerp(tail, t)).length


def bind(rig, body, head, points):
    deform = [b.name for b in rig.data.bones if b.use_deform]
    for obj in (body, head):
        for name in deform:
            obj.vertex_groups.new(name=name)
        obj.parent = rig
        mod = obj.modifiers.new("Armature", "ARMATURE")
        mod.object = rig
    head_group = head.vertex_groups["Head"]
    head_group.add(range(len(head.data.vertices)), 1.0, "REPLACE")
    for v in body.data.vertices:
        near = sorted((_distance(v.co, *points[n]), n) for n in deform)[:MAX_INFLUENCES]
        raw = [(1.0 / (d + 0.005) ** FALLOFF, n) for d, n in near]
        total = sum(w for w, _ in raw)
        for w, n in raw:
            if w / total > 0.01:
                body.vertex_groups[n].add([v.index], w / total, "REPLACE")
