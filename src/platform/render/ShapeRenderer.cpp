#include "platform/render/ShapeRenderer.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

std::string ShapeRenderer::TextureId() const {
    if (Material* shared = material.Get()) {
        if (::Sprite* texture = shared->MainTexture()) return texture->Id();
    }
    return sprite;
}

void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& type) {
    type.Field("shape", &ShapeRenderer::shape)
        .Field("color", &ShapeRenderer::color)
        .Field("sprite", &ShapeRenderer::sprite)
        .Field("material", &ShapeRenderer::material)
        .Field("emissive", &ShapeRenderer::emissive);
}
