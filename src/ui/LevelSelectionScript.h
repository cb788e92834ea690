#pragma once
// The ten level buttons of the saved current mode, rebuilt from saved state whenever the screen is
// shown: unlocked levels play, the first locked one offers a permanent unlock for a rewarded
// advert, later ones a single trial.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "ui/LevelSelectionModeEntity.h"

class LevelSelectionScript : public Component {
public:
    LevelSelectionModeEntity mode;

    void UnlockLevelWithVideo(int count);
    void TryLevel();
    void WatchVideoAd(const std::string& rewardType);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<LevelSelectionScript>& type);

private:
    SceneNode* ButtonRoot(int index) const;
    void BuildButtons();
    void SetLevelSprites();
    void SetGlow(int unlockCount);
    void PlayLevel(int index);
    void WatchVideoToTryLevel(int index);

    int _totalUnlockLevels = 1;
    int _totalLevels = 10;
};
