#pragma once
// The skeletons in dumps: "pose" added to the "player" field ({"state", "clip", "joints",
// "leftHand", "rightHand"}: the animator's state, the clip showing most, the model's joint count
// and the hands' world positions), and "people", every other active animated character of the
// scene in hierarchy order ({"name", "position", "pose"}; null outside a gameplay scene).
class HeadlessRunner;

void AddPoseCommands(HeadlessRunner& runner);
