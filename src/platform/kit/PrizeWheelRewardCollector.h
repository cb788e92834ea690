#pragma once
// Receives the reward of the slot a prize wheel stopped on. Games extend it with their routing.
#include "platform/scene/Component.h"

class PrizeWheelSlot;

class PrizeWheelRewardCollector : public Component {
public:
    virtual void Collect(PrizeWheelSlot& /*slot*/) {}
};
