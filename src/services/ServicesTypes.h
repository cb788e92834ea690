/*
 * Declares the service registration and content check, with engine types forward-declared.
 */
#pragma once
class Registry;
class Engine;

void RegisterServicesTypes(Registry& registry);
int CheckServicesContent(Engine& engine);
