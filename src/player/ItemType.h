#pragma once
// Which bone holds a carried item: a hand, or the spine for two-handed items.
enum class ItemType { LeftHand = 0, RightHand = 1, BothHands = 2 };
