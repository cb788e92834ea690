#pragma once
// A spin-wheel slot holding one prize: coins or a wardrobe item. The prize is set by SetData when
// the wheel is filled; the slot shows its name and icon.
#include <string>

#include "economy/SpinWheelRewardType.h"
#include "platform/kit/PrizeWheelSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/Image.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextLabel.h"

class WheelSlot : public PrizeWheelSlot {
public:
    Ref<Sprite> icon;
    float probability = 0.0f;
    int amount = 0;
    std::string name;
    SpinWheelRewardType rewardType = SpinWheelRewardType::NONE;
    int index = 0;
    Ref<Image> iconImage;  // where the icon is shown
    Ref<TextLabel> label;  // where the name is shown

    void SetData(Sprite* prizeIcon, float prizeProbability, int prizeAmount, const std::string& prizeName,
                 SpinWheelRewardType type, int itemIndex);

    static void Describe(TypeBuilder<WheelSlot>& type);
};
