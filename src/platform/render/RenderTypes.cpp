#include "platform/render/RenderTypes.h"

#include "platform/reflect/Registry.h"
#include "platform/render/ShapeRenderer.h"

void RegisterRenderTypes(Registry& registry) { registry.Component<ShapeRenderer>("ShapeRenderer"); }
