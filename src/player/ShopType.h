#pragma once
// The wardrobe category a shop sells. The category index (0 dresses, 1 hairs, 2 glasses) is a
// separate numbering: a shop's position in the inventory.
enum class ShopType { None = 0, Dresses = 1, Hairs = 2, Glasses = 3 };
