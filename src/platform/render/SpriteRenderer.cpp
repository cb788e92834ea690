/*
 * Registers the sprite, tint and size as fields, and SetSprite as an operation that can be called
 * by name.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Op("SetSprite", &SpriteRenderer::SetSprite);
}
