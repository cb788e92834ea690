#pragma once
// The try pop-up of a level ("TryPopUp"): shows the offered item's icon and a line about it, counts
// down 3 seconds on a radial timer, then shows an interstitial and raises the collection's in-game
// reward event, which puts the item on the player for the level. Its own answer to that event hides
// the level's pickup and closes the pop-up after a short delay. The close button ends it untried.
#include <string>

#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/CollectionType.h"

class BuyInGameListener : public Component {
public:
    CollectionType _currentCollection = CollectionType::None;
    Ref<Image> _fillingImage;
    Ref<TextLabel> _counterText;
    Ref<TextLabel> _popUpDescription;
    float _timer = 3.0f;
    Ref<SceneNode> _giftBtn;
    Ref<Image> _productIcon;
    int itemIndex = 0;

    void CloseAttackPopUp();
    void GetClothesRewardReward();
    void GetHairsRewardReward();
    void GetGlassesRewardReward();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<BuyInGameListener>& type);

private:
    // False for None: the pop-up hides itself.
    bool ShowIconAndText();
    Routine Countdown();
    Routine CloseAfter(float wait, float delay);

    bool _closing = false;
};
