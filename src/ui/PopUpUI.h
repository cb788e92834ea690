#pragma once
// Behaviour of the in-level pop-up screens when they appear, chosen by `tag`, and their small
// button handlers. The level-fail screen shows the level's authored fail text in `reasonText`
// (hidden when the level has none).
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

class PopUpUI : public Component {
public:
    std::string tag;  // "LevelComplete", "LevelFail", "Pause" or "Exit"
    WiredEvent onEnableEvent;
    Ref<TextLabel> reasonText;

    void HideRectBanner();
    void Quit();
    void PlayBtnSound();
    void OnEnableEventFunction();

    // What the level-complete screen shows: the coins this completion pays and its stars.
    int ShownCoins() const { return _shownCoins; }
    int ShownStars() const { return _shownStars; }

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<PopUpUI>& type);

private:
    void ShowFailReason();

    Ref<TextLabel> _collectBarText;
    int _shownCoins = 0;
    int _shownStars = 0;
};
