/*
 * Declares the cross-promotion module's entry points, with forward declarations standing in for
 * includes.
 */
#pragma once
class Registry;
class Engine;

void RegisterCrossPromoTypes(Registry& registry);
int CheckCrossPromoContent(Engine& engine);
