/*
 * Declares the economy module's entry points, with forward declarations standing in for includes.
 */
#pragma once
class Registry;
class Engine;

void RegisterEconomyTypes(Registry& registry);
int CheckEconomyContent(Engine& engine);
