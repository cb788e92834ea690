#pragma once
// The kind of a wardrobe item offered for a try during a level.
#include <array>
#include <string_view>

enum class CollectionType { None = 0, Hairs = 1, Clothes = 2, Glasses = 3 };

// Content may name the values ("_collectionType": "Glasses").
constexpr std::array<std::string_view, 4> EnumNames(CollectionType) { return {"None", "Hairs", "Clothes", "Glasses"}; }
