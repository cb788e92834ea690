#pragma once
// One slot of a prize wheel: its weight in the wheel's random choice and the collector that
// receives its reward when the wheel stops on it. Games extend it with what the slot holds.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

#include "platform/kit/PrizeWheelRewardCollector.h"

class PrizeWheelSlot : public Component {
public:
    float weight = 1.0f;  // 0 or less never wins
    Ref<PrizeWheelRewardCollector> collector;

    // Called once when a spin lands on this slot.
    virtual void GiveReward();

    static void Describe(TypeBuilder<PrizeWheelSlot>& type);
};
