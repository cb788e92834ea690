/*
 * Describes the fields content may author on a material.
 */
#include "platform/render/Material.h"

#include "platform/reflect/Registry.h"

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("mainTexture", &Material::mainTexture).Field("color", &Material::color).Field("surface", &Material::surface);
}
