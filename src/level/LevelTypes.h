/*
 * Declares the registration of the level types and their content check.
 */
#pragma once
class Registry;
class Engine;

void RegisterLevelTypes(Registry& registry);
int CheckLevelContent(Engine& engine);
