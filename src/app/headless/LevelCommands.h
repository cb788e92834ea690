#pragma once
class Engine;
class HeadlessRunner;
struct Vector3;
void AddLevelCommands(HeadlessRunner& runner);
// Pushes the joystick axes from the player toward a world point, relative to the live camera's
// heading, as a player's stick would. False when there is no player.
bool SteerPlayerToward(Engine& engine, const Vector3& goal);
