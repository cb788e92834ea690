/*
 * Lists a shop's fields under the names that data uses for them; shopType and the capitalised
 * Clothes are spelled exactly as here.
 */
#include "player/Shop.h"

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

void Shop::Describe(TypeBuilder<Shop>& type) {
    type.Field("shopType", &Shop::shopType)
        .Field("unselectedSprite", &Shop::unselectedSprite)
        .Field("selectedSprite", &Shop::selectedSprite)
        .Field("price", &Shop::price)
        .Field("sprite", &Shop::sprite)
        .Field("templates", &Shop::templates)
        .Field("Clothes", &Shop::Clothes);
}
