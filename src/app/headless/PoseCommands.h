#pragma once
// The "people" dump field: every active animated character of the scene but the player, in
// hierarchy order ({"name", "position", "pose"}; null outside a gameplay scene), each "pose" as the
// player's ({"state", "clip", "joints", "leftHand", "rightHand"}).
class HeadlessRunner;

void AddPoseCommands(HeadlessRunner& runner);
