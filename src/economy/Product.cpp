/*
 * Registers a product's three fields by name for the reflection system.
 */
#include "economy/Product.h"

#include "platform/content/FieldCodec.h"

void Product::Describe(TypeBuilder<Product>& type) {
    type.Field("name", &Product::name).Field("sprite", &Product::sprite).Field("price", &Product::price);
}
