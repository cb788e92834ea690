/*
 * Registers a product's three fields so that content data can fill them.
 */
#include "economy/Product.h"

void Product::Describe(TypeBuilder<Product>& type) {
    type.Field("name", &Product::name).Field("sprite", &Product::sprite).Field("price", &Product::price);
}
