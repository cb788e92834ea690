#pragma once
// The spin wheel's reward collector: adds up the coins won and either saves an item won at once
// (through the data-save events the scene binds to the manager) or holds it back for a claim.
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/kit/PrizeWheelRewardCollector.h"
#include "platform/reflect/Registry.h"

class WheelRewardCollector : public PrizeWheelRewardCollector {
public:
    bool isToNotSaveDataOnSpinStop = false;
    int CoinsReward = 0;
    int ClothesReward = 0;
    int HairsReward = 0;
    int GlassesReward = 0;
    std::vector<int> ClothRewardIndex;
    std::vector<int> HairsRewardIndex;
    std::vector<int> GlassesRewardIndex;
    WiredEvent OnClothesDataSave;
    WiredEvent OnHairsDataSave;
    WiredEvent OnGlassesDataSave;
    int ItemIndex = 0;
    bool IsGamePlay = false;

    void Collect(PrizeWheelSlot& slot) override;
    void Clear();

    void OnDisabled() override { Clear(); }

    static void Describe(TypeBuilder<WheelRewardCollector>& type);
};
