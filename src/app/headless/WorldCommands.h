#pragma once
// Dump fields about the world the player moves in: the live camera ("camera"), the radar arrows'
// targets ("radar") and the point to steer for next toward each ("route").
class HeadlessRunner;
void AddWorldCommands(HeadlessRunner& runner);
