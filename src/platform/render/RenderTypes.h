#pragma once
class Registry;
// The components a front-end draws.
void RegisterRenderTypes(Registry& registry);
