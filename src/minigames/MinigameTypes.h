/*
 * Declares the mini-games' type registration and the check of their content.
 */
#pragma once
class Registry;
class Engine;

void RegisterMinigameTypes(Registry& registry);
int CheckMinigameContent(Engine& engine);
