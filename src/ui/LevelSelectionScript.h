#pragma once
// The ten level buttons of the saved current mode, rebuilt from saved state whenever the screen is
// shown: unlocked levels play, the first locked one offers a permanent unlock for a rewarded
// advert, later ones a single trial. A completed level's button shows its done mark ("Done") and
// the stars it was completed with ("CardStars": "CardStar1" to "CardStar5" lit in gold).
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "ui/LevelSelectionModeEntity.h"

class LevelSelectionScript : public Component {
public:
    LevelSelectionModeEntity mode;

    void UnlockLevelWithVideo(int count);
    void TryLevel();
    void WatchVideoAd(const std::string& rewardType);

    // The stars each level's button shows (0: not completed, no done mark), in level order.
    const std::vector<int>& ShownStars() const { return _shownStars; }
    SceneNode* ButtonRoot(int index) const;

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<LevelSelectionScript>& type);

private:
    void BuildButtons();
    void SetLevelSprites();
    void SetLevelStars();  // the done mark and stars of each completed level's button
    void SetGlow(int unlockCount);
    void PlayLevel(int index);
    void WatchVideoToTryLevel(int index);

    int _totalUnlockLevels = 1;
    int _totalLevels = 10;
    std::vector<int> _shownStars;
};
