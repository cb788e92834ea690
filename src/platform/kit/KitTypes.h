/*
 * Declares the call that enters the kit's components in a registry.
 */
#pragma once
class Registry;
void RegisterKitTypes(Registry& registry);
