/*
 * Copies one prize into a slot and refreshes the picture and text that show it.
 */
#include "economy/WheelSlot.h"

#include "platform/content/FieldCodec.h"

void WheelSlot::SetData(Sprite* prizeIcon, float prizeProbability, int prizeAmount, const std::string& prizeName,
                        SpinWheelRewardType type, int itemIndex) {
    icon = prizeIcon;
    probability = prizeProbability;
    // The same number goes to both fields, so a later change to the odds has to update both.
    weight = prizeProbability;
    amount = prizeAmount;
    name = prizeName;
    rewardType = type;
    index = itemIndex;
    // Without an icon the image keeps its earlier sprite, although the icon field itself becomes
    // null.
    if (Image* image = iconImage.Get(); image && prizeIcon) image->SetSprite(prizeIcon);
    if (TextLabel* text = label.Get()) text->SetText(prizeName);
}

void WheelSlot::Describe(TypeBuilder<WheelSlot>& type) {
    type.Field("icon", &WheelSlot::icon)
        .Field("probability", &WheelSlot::probability)
        .Field("amount", &WheelSlot::amount)
        .Field("name", &WheelSlot::name)
        .Field("rewardType", &WheelSlot::rewardType)
        .Field("index", &WheelSlot::index)
        .Field("iconImage", &WheelSlot::iconImage)
        .Field("label", &WheelSlot::label);
}
