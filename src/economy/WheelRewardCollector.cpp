/*
 * Turns the slot the wheel stopped on into reward totals. Items are either kept by index for a
 * later claim or announced at once through the save event of their kind, while coins are just
 * added up until Clear.
 */
#include "economy/WheelRewardCollector.h"

#include "platform/content/FieldCodec.h"

#include "economy/CurrencyCounter.h"
#include "economy/WheelSlot.h"

void WheelRewardCollector::Collect(PrizeWheelSlot& won) {
    auto* slot = dynamic_cast<WheelSlot*>(&won);
    // A slot of another type carries no prize data, so it changes nothing.
    if (!slot) return;
    auto item = [this, slot](int& count, int grow, std::vector<int>& held, const WiredEvent& save) {
        count += grow;
        if (isToNotSaveDataOnSpinStop) {
            held.push_back(slot->index);
        } else {
            // Set before the event fires, so a handler reading ItemIndex finds the item just won.
            ItemIndex = slot->index;
            save.Invoke();
        }
    };
    switch (slot->rewardType) {
        case SpinWheelRewardType::Coins: CoinsReward = CurrencyCounter::SaturatingAdd(CoinsReward, slot->amount); break;
        case SpinWheelRewardType::Clothes: item(ClothesReward, slot->amount, ClothRewardIndex, OnClothesDataSave); break;
        case SpinWheelRewardType::Hairs: item(HairsReward, slot->amount, HairsRewardIndex, OnHairsDataSave); break;
        // Glasses count one per win whatever the slot's amount, whereas clothes and hairs add the
        // amount but still hold a single index.
        case SpinWheelRewardType::Glasses: item(GlassesReward, 1, GlassesRewardIndex, OnGlassesDataSave); break;
        case SpinWheelRewardType::NONE: break;
    }
}

void WheelRewardCollector::Clear() {
    CoinsReward = ClothesReward = HairsReward = GlassesReward = 0;
    ClothRewardIndex.clear();
    HairsRewardIndex.clear();
    GlassesRewardIndex.clear();
}

void WheelRewardCollector::Describe(TypeBuilder<WheelRewardCollector>& type) {
    type.Field("isToNotSaveDataOnSpinStop", &WheelRewardCollector::isToNotSaveDataOnSpinStop)
        .Field("OnClothesDataSave", &WheelRewardCollector::OnClothesDataSave)
        .Field("OnHairsDataSave", &WheelRewardCollector::OnHairsDataSave)
        .Field("OnGlassesDataSave", &WheelRewardCollector::OnGlassesDataSave);
}
