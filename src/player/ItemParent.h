#pragma once
// The bone of a spawned actor that holds its item.
enum class ItemParent { RightHand = 0, LeftHand = 1, Spine = 2 };
