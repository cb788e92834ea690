/*
 * Starts on the first frame, writes the numbers to the label, then requests the interstitial and
 * raises showAd.
 */
#include "services/AdCounter.h"

#include "platform/content/FieldCodec.h"

#include <string>

#include "services/AdsCaller.h"

void AdCounter::OnFirstFrame() { StartRoutine(CountDown(Ref<AdCounter>(this))); }

// Static and given a Ref, which is checked again after each wait because the component may be gone
// by then.
Routine AdCounter::CountDown(Ref<AdCounter> self) {
    co_await NextFrame{};
    while (self.Get() && self.Get()->_counterValue >= 0) {
        // The wait comes before each number, so 3 appears after about 0.3 s and 0 after 1.2 s,
        // with the ad requested right after.
        co_await Seconds(StepSeconds);
        AdCounter* counter = self.Get();
        if (!counter) co_return;
        if (TextLabel* label = counter->adCounter.Get()) label->SetText(std::to_string(counter->_counterValue));
        --counter->_counterValue;
    }
    AdCounter* counter = self.Get();
    if (!counter) co_return;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowInterstitialAd(AdsCaller::ProgressPriority());
    counter->showAd = true;
}

void AdCounter::Describe(TypeBuilder<AdCounter>& type) {
    type.Field("showAd", &AdCounter::showAd).Field("adCounter", &AdCounter::adCounter);
}
