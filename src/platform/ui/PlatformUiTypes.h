/*
 * Declares the one call that registers the user-interface types.
 */
#pragma once
class Registry;
void RegisterPlatformUiTypes(Registry& registry);
