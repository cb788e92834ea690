/*
 * Registers the tint's two authored fields under their JSON names.
 */
#include "platform/anim/MaterialTint.h"

#include "platform/reflect/Registry.h"

void MaterialTint::Describe(TypeBuilder<MaterialTint>& type) {
    type.Field("material", &MaterialTint::material).Field("color", &MaterialTint::color);
}
