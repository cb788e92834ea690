#pragma once
// The menu's timed gift: after each step's countdown the button becomes ready, and a watched
// "Gift" advert pays the step's coins and starts the next step (five steps, then round again).
// The step and countdown live in memory only; the countdown pauses while the gift is inactive.
#include <string>
#include <vector>

#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

class Gift : public Component {
public:
    static constexpr int Steps = 5;
    static constexpr float StepSeconds[Steps] = {10, 30, 60, 120, 180};
    static constexpr int StepCoins[Steps] = {50, 75, 100, 175, 200};

    Ref<SceneNode> gift;
    Ref<TextLabel> timerText;
    std::vector<float> timerArray{StepSeconds, StepSeconds + Steps};
    std::vector<int> reward{StepCoins, StepCoins + Steps};
    bool showingGift = false;
    int timerCount = -1;
    float timer = 0.0f;
    int time = 0;
    Ref<Image> fillbar;

    void TimerButtonPress();
    void ShowGift();
    void GiftRewarded();
    bool IsReady() const { return timerCount >= 0 && !showingGift && !_paid; }
    // "hh:mm:ss", each part with a leading 0 when it is 9 or less.
    static std::string Clock(int seconds);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<Gift>& type);

private:
    Routine ShowGiftLater();
    void ShowReady();

    bool _paid = true;  // the current step's coins are paid (or no step has begun)
};
