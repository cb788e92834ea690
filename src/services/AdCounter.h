#pragma once
// The short countdown (3, 2, 1, 0) shown before the interstitial that follows a failed level.
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

class AdCounter : public Component {
public:
    static constexpr float StepSeconds = 0.3f;

    bool showAd = false;  // the interstitial has been asked for
    Ref<TextLabel> adCounter;

    void OnFirstFrame() override;

    static void Describe(TypeBuilder<AdCounter>& type);

private:
    static Routine CountDown(Ref<AdCounter> self);

    int _counterValue = 3;
};
