/*
 * Registers the authored fields by name; the run-time `texture` is not among them.
 */
#include "platform/render/Sprite.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("file", &Sprite::file).Field("size", &Sprite::size).Field("text", &Sprite::text);
}
