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

    void OnEnabled() override;

    static void Describe(TypeBuilder<PopUpUI>& type);

private:
    void ShowFailReason();

    Ref<TextLabel> _collectBarText;
};
