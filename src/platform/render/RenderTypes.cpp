#include "platform/render/RenderTypes.h"

#include "platform/reflect/Registry.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

void RegisterRenderTypes(Registry& registry) {
    registry.Component<ShapeRenderer>("ShapeRenderer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
}
