#pragma once
// Behaviour of the in-level pop-up screens when they appear, chosen by `tag`, and their small
// button handlers.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

class PopUpUI : public Component {
public:
    std::string tag;  // "LevelComplete", "LevelFail", "Pause" or "Exit"
    WiredEvent onEnableEvent;

    void HideRectBanner();
    void Quit();
    void PlayBtnSound();
    void OnEnableEventFunction();

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<PopUpUI>& type);

private:
    Ref<TextLabel> _collectBarText;
};
