/*
 * Declares the one call that is handed the Registry for physics types.
 */
#pragma once
class Registry;
void RegisterPhysicsTypes(Registry& registry);
