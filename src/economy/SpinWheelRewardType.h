/*
 * Lists the kinds of prize and gives each a printable name.
 */
#pragma once
// What a spin-wheel prize gives.
enum class SpinWheelRewardType { NONE = 0, Clothes = 1, Coins = 2, Hairs = 3, Glasses = 4 };

// The switch has no default, so NONE and a value outside the enum both end at the final return.
inline const char* SpinWheelRewardTypeName(SpinWheelRewardType type) {
    switch (type) {
        case SpinWheelRewardType::Clothes: return "Clothes";
        case SpinWheelRewardType::Coins: return "Coins";
        case SpinWheelRewardType::Hairs: return "Hairs";
        case SpinWheelRewardType::Glasses: return "Glasses";
        case SpinWheelRewardType::NONE: break;
    }
    return "NONE";
}
