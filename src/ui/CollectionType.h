#pragma once
// The kind of a wardrobe item offered for a try during a level.
enum class CollectionType { None = 0, Hairs = 1, Clothes = 2, Glasses = 3 };
