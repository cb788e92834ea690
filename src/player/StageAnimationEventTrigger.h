#pragma once
// Relays animation events to numbered wired events, the delayed scene switch and banner requests.
#include <string>
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class StageAnimationEventTrigger : public Component {
public:
    std::vector<WiredEvent> animationEvents;

    void InvokeAnimationEvent(int eventIndex);
    void SwitchScene();
    void ShowRectBanner(const std::string& bannerName);

    static void Describe(TypeBuilder<StageAnimationEventTrigger>& type);
};
