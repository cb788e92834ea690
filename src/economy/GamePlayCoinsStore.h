#pragma once
// The coins store: coin packs paid for with rewarded adverts. The bigger packs need several
// watched adverts; their progress is saved, and shown as "watched/needed". The store hears the
// reward hub only while it is shown.
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

class GamePlayCoinsStore : public Component {
public:
    std::vector<Ref<TextLabel>> videoCounterTexts;  // the 3000 to 15000 packs

    void ShowRewardedVideoAd(const std::string& pack);
    void RefreshLabels();

    void OnReward1000();
    void OnReward3000();
    void OnReward5000();
    void OnReward8000();
    void OnReward12000();
    void OnReward15000();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<GamePlayCoinsStore>& type);

private:
    void MultiAdvertPack(size_t pack);
};
