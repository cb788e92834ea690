#pragma once
// Registers the types of the core folder (saved state, game manager, event hub, sound and settings).
class Registry;
class Engine;

void RegisterCoreTypes(Registry& registry);
int CheckCoreContent(Engine& engine);
