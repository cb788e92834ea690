/*
 * Picks the id of the picture a shape is drawn with, describes its authored fields and supplies
 * the content check for two of them.
 */
#include "platform/render/ShapeRenderer.h"

#include "platform/reflect/LoadContext.h"
#include "platform/reflect/Registry.h"

std::string ShapeRenderer::TextureId() const {
    if (Material* shared = material.Get()) {
        // ::Sprite is the class; inside ShapeRenderer the plain name means its Sprite() method.
        if (::Sprite* texture = shared->MainTexture()) return texture->Id();
    }
    return sprite;
}

void ShapeRenderer::Describe(TypeBuilder<ShapeRenderer>& type) {
    type.Field("shape", &ShapeRenderer::shape)
        .Field("color", &ShapeRenderer::color)
        .Field("sprite", &ShapeRenderer::sprite)
        .Field("material", &ShapeRenderer::material)
        .Field("emissive", &ShapeRenderer::emissive)
        .Field("texture", &ShapeRenderer::texture)
        .Field("tile", &ShapeRenderer::tile)
        .Check(&ShapeRenderer::CheckTexture);
}

void ShapeRenderer::CheckTexture(ShapeRenderer& shape, LoadContext& context) {
    if (!shape.texture.empty() && !context.ContentFileExists(shape.texture)) {
        // Set before Error, so that the reported place can name this field.
        context.field = "texture";
        context.Error("no file '" + shape.texture + "'");
    }
    // Zero passes on either axis, since it asks for a stretched picture.
    if (shape.tile.x < 0.0f || shape.tile.y < 0.0f) {
        context.field = "tile";
        context.Error("a repeat's size cannot be negative");
    }
}
