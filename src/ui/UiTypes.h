/*
 * Declares UI type registration and the UI content check, with forward declarations in place of
 * engine headers.
 */
#pragma once
class Registry;
class Engine;

void RegisterUiTypes(Registry& registry);
int CheckUiContent(Engine& engine);
