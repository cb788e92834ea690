#include "platform/render/ShapeRenderer.h"

#include "platform/reflect/Registry.h"

void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& type) {
    type.Field("shape", &ShapeRenderer::shape)
        .Field("color", &ShapeRenderer::color)
        .Field("sprite", &ShapeRenderer::sprite);
}
