#pragma once
// Registers every type of the game with the engine's registry, one function per folder.
class Registry;
class Engine;

void RegisterGameTypes(Registry& registry);
// The game's own expectations of its content, beyond what loading checks; returns the error count.
int CheckGameContent(Engine& engine);
