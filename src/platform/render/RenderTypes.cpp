/*
 * Registers the render assets and components under the names content uses for them.
 */
#include "platform/render/RenderTypes.h"

#include "platform/reflect/Registry.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

void RegisterRenderTypes(Registry& registry) {
    registry.Asset<Sprite>("Sprite");
    // Sprite has to be registered first, because Add looks up the base's entry while adding
    // Texture.
    registry.Asset<Texture, Sprite>("Texture");
    registry.Component<Light>("Light");
    registry.Component<Material>("Material");
    registry.Component<ShapeRenderer>("ShapeRenderer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
}
