#pragma once
// Which bone holds a carried item: a hand, or the spine for two-handed items.
#include <array>
#include <string_view>

enum class ItemType { LeftHand = 0, RightHand = 1, BothHands = 2 };

// Content may name the values ("itemType": "BothHands").
constexpr std::array<std::string_view, 3> EnumNames(ItemType) { return {"LeftHand", "RightHand", "BothHands"}; }
