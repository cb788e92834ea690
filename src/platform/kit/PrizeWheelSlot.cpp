/*
 * Passes the whole slot to its collector, so a Collect override can read it; without a collector
 * nothing is given.
 */
#include "platform/kit/PrizeWheelSlot.h"

#include "platform/content/FieldCodec.h"
#include "platform/kit/PrizeWheelRewardCollector.h"

void PrizeWheelSlot::GiveReward() {
    if (PrizeWheelRewardCollector* target = collector.Get()) target->Collect(*this);
}

void PrizeWheelSlot::Describe(TypeBuilder<PrizeWheelSlot>& type) {
    type.Field("weight", &PrizeWheelSlot::weight).Field("collector", &PrizeWheelSlot::collector);
}
