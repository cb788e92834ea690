#pragma once
// Dump fields about the world the player moves in: the live camera ("camera").
class HeadlessRunner;
void AddWorldCommands(HeadlessRunner& runner);
