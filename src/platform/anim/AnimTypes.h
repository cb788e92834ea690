/*
 * Declares the registration call; a forward declaration of Registry is enough here.
 */
#pragma once
class Registry;
void RegisterAnimTypes(Registry& registry);
