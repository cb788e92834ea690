/*
 * Declares the registration and content check of the player types.
 */
#pragma once
class Registry;
class Engine;

void RegisterPlayerTypes(Registry& registry);
int CheckPlayerContent(Engine& engine);
