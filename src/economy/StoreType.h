#pragma once
// Which store a shopping-list entry is bought in.
enum class StoreType { FoodStore = 0, GiftStore = 1 };
