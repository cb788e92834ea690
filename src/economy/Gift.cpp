/*
 * Runs a repeating countdown that ends in a claimable coin reward. Enabling the component starts
 * ShowGiftLater, which calls ShowGift; that begins a step, OnFrame counts it down and ShowReady
 * opens the button. TimerButtonPress asks for an advert, and the OnGift callback brings control to
 * GiftRewarded, which pays and calls ShowGift for the next step. The _paid flag separates a step
 * still waiting to be taken from one that is finished.
 */
#include "economy/Gift.h"

#include <algorithm>
#include <cmath>

#include "core/GamePrefsHandler.h"
#include "economy/CurrencyCounter.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "services/AdsCaller.h"
#include "services/Callbacks.h"

namespace {
std::string TwoDigits(int value) { return (value <= 9 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string Gift::Clock(int seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

void Gift::OnEnabled() {
    Callbacks::OnGift.Subscribe(this, &Gift::GiftRewarded);
    if (Image* bar = fillbar.Get()) bar->SetFillAmount(0.0f);
    StartRoutine(ShowGiftLater());
}

void Gift::OnDisabled() { Callbacks::OnGift.Unsubscribe(this, &Gift::GiftRewarded); }

Routine Gift::ShowGiftLater() {
    co_await Seconds(5.0);
    ShowGift();
}

void Gift::ShowGift() {
    // While a countdown is under way this returns early, so enabling the component again midway
    // does not skip a step.
    if (GamePrefsHandler::CurrentLevel() == 0 || timer > 0.0f) return;
    // A ready gift that was not taken stays ready when the menu comes back.
    if (!_paid) return ShowReady();
    // The step index wraps: with five entries, 3 goes to 4 and 4 goes back to 0. An empty list
    // gives step 0 with no wait.
    timerCount = timerCount + 1 >= static_cast<int>(timerArray.size()) ? 0 : timerCount + 1;
    timer = timerArray.empty() ? 0.0f : timerArray[static_cast<size_t>(timerCount)];
    _paid = false;
    if (SceneNode* node = gift.Get()) {
        node->SetActive(true);
        if (Button* button = node->GetComponent<Button>()) button->SetInteractable(false);
    }
    showingGift = true;
    if (TextLabel* label = timerText.Get()) label->Node().SetActive(true);
}

void Gift::OnFrame() {
    if (!showingGift) return;
    if (timer > 0.0f) {
        timer -= GetEngine().GetClock().DeltaTime();
        time = static_cast<int>(std::lround(std::max(timer, 0.0f)));
        if (TextLabel* label = timerText.Get()) label->SetText(Clock(time));
    }
    if (timer <= 0.0f) ShowReady();
}

void Gift::ShowReady() {
    showingGift = false;
    if (SceneNode* node = gift.Get()) {
        node->SetActive(true);
        if (Button* button = node->GetComponent<Button>()) button->SetInteractable(true);
    }
    size_t step = static_cast<size_t>(std::max(timerCount, 0));
    if (TextLabel* label = timerText.Get()) label->SetText(std::to_string(step < reward.size() ? reward[step] : 0) + " Coins");
    // Step index 2 fills 3/5 of the bar, and the last index, 4, fills it.
    if (Image* bar = fillbar.Get()) bar->SetFillAmount(static_cast<float>(timerCount + 1) / static_cast<float>(Steps));
}

void Gift::TimerButtonPress() {
    Callbacks::AdType = Callbacks::Gift;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

void Gift::GiftRewarded() {
    if (!IsReady()) return;
    size_t step = static_cast<size_t>(timerCount);
    // Set before ShowGift runs, which would otherwise offer the same step again instead of
    // advancing.
    _paid = true;
    if (CurrencyCounter::Instance && step < reward.size()) CurrencyCounter::Instance->CurrencyReward(reward[step]);
    ShowGift();
}

void Gift::Describe(TypeBuilder<Gift>& type) {
    type.Field("gift", &Gift::gift)
        .Field("timerText", &Gift::timerText)
        .Field("fillbar", &Gift::fillbar)
        .Op("TimerButtonPress", &Gift::TimerButtonPress);
}
