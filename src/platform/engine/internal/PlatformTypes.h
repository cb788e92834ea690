#pragma once
// Registers the platform's own components and assets (audio, and later widgets, physics, animation).
class Registry;
void RegisterPlatformTypes(Registry& registry);
