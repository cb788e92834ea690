/*
 * Changes the saved coin total and keeps the label in step with it. A reward goes through the
 * flying effect when the bar is active and has one, and otherwise straight to UpdateCurrency,
 * which saves the new total and then counts the label up or down to it. A deduction saves and
 * shows its result without counting. The saved value in GamePrefsHandler is the one that counts;
 * _number only follows what the label shows.
 */
#include "economy/CurrencyCounter.h"

#include <limits>

#include "core/GamePrefsHandler.h"
#include "core/SoundController.h"
#include "economy/MovableTextEffect.h"
#include "economy/WidgetFlight.h"
#include "platform/content/FieldCodec.h"
#include "platform/base/Log.h"
#include "platform/kit/Tween.h"
#include "services/AdmobManager.h"
#include "ui/SharedUI.h"

int CurrencyCounter::SaturatingAdd(int old, int amount) {
    // The sum is formed in a wider type, so the largest int plus 1 is still exact when it is
    // compared and then capped.
    long long sum = static_cast<long long>(old) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void CurrencyCounter::OnCreated() { Instance.Activate(this); }

void CurrencyCounter::OnEnabled() {
    // A count cut off by hiding the bar is dropped so the label is exact.
    Tween::KillAll(Node());
    // Read back from the saved total, because a count that was stopped halfway leaves _number at
    // an in-between value.
    _number = GamePrefsHandler::Coins();
    Show(_number);
}

void CurrencyCounter::OnDestroyed() {
    Instance.Release(this);
}

void CurrencyCounter::Show(int value) {
    if (TextLabel* label = coinsText.Get()) label->SetText(std::to_string(value));
}

// With the node switched off or no effect set, the amount is credited directly. Otherwise the
// effect receives it, starting from StartPosition or, without one, from the bar's own node.
void CurrencyCounter::CurrencyReward(int amount) {
    MovableTextEffect* rewardEffect = effect.Get();
    if (!Node().ActiveSelf() || !rewardEffect) {
        UpdateCurrency(amount);
        return;
    }
    SceneNode* start = StartPosition.Get();
    rewardEffect->ShowCurrencyEffect(FlightPoint(start ? *start : Node()), amount);
}

void CurrencyCounter::UpdateCurrency(int amount) { UpdateCurrency(amount, 0.0f); }

// The total is saved before the tween is created, so the delay and the two-second count hold back
// the label but not the coins. With 100 coins, an amount of -250 gives -150, is raised to 0 and
// saved, and the label counts from 100 down to 0.
void CurrencyCounter::UpdateCurrency(int amount, float delay) {
    const int old = GamePrefsHandler::Coins();
    _number = old;
    int total = SaturatingAdd(old, amount);
    if (total < 0) total = 0;
    GamePrefsHandler::SetCoins(total);
    // The completion callback keeps its own copy of the reference and resolves it when the count
    // ends, so a mover that is gone by then is skipped.
    Ref<TweenMove> mover = tween;
    Tween::Int(*this, old, total, 2.0f, [this](int value) { tweenOnUpdateCallBackCurrency(value); },
               [mover] {
                   if (TweenMove* move = mover.Get()) move->MovementCompleted();
               })
        .SetEase(Ease::OutQuad)
        .SetDelay(delay);
}

// The smallest int has no positive counterpart, so negating it would overflow; the largest int is
// used in its place. The result is not raised to 0 as in UpdateCurrency, so callers must check
// beforehand that there are enough coins.
void CurrencyCounter::CurrencyDeduction(int coins) {
    CurrencyRegisterSound();
    const int total = SaturatingAdd(GamePrefsHandler::Coins(), coins == std::numeric_limits<int>::min()
                                                                   ? std::numeric_limits<int>::max()
                                                                   : -coins);
    GamePrefsHandler::SetCoins(total);
    _number = total;
    Show(total);
}

void CurrencyCounter::tweenOnUpdateCallBackCurrency(int newValue) {
    _number = newValue;
    Show(newValue);
}

void CurrencyCounter::SetPosition() {
    Debug::Log("SetCurrencyBarPosition");
    const bool haveBanner = AdmobManager::Instance && AdmobManager::Instance->IsBannerReady();
    // Without an AdmobManager there is no banner, and the bar goes to positionWithoutBanner.
    Debug::Log(haveBanner ? "Have Banner" : "No Banner");
    // The bar sits at the top: only a banner there pushes it down.
    const AdPosition at = AdmobManager::Instance ? AdmobManager::Instance->bannerPosition : AdPosition::Bottom;
    const bool bannerAbove = haveBanner && (at == AdPosition::Top || at == AdPosition::TopLeft || at == AdPosition::TopRight);
    if (TweenMove* move = tween.Get()) {
        // The target has to be set before the move is played, since it depends on the banner found
        // just now.
        move->SetTarget(bannerAbove ? positionWithBanner : positionWithoutBanner);
        move->PlayForward();
    }
}

void CurrencyCounter::CurrencyRegisterSound() {
    if (SoundController::Instance) SoundController::Instance->PlayBuySound();
}

void CurrencyCounter::ExitButton() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(GamePrefsHandler::Exit);
}

void CurrencyCounter::Setting() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (SharedUI::Instance) SharedUI::Instance->SwitchMenu(GamePrefsHandler::Setting);
}

// UpdateCurrency has two overloads, so the cast is needed to pick the one that takes just an
// amount.
void CurrencyCounter::Describe(TypeBuilder<CurrencyCounter>& type) {
    type.Field("coinsText", &CurrencyCounter::coinsText)
        .Field("tween", &CurrencyCounter::tween)
        .Field("effect", &CurrencyCounter::effect)
        .Field("positionWithoutBanner", &CurrencyCounter::positionWithoutBanner)
        .Field("positionWithBanner", &CurrencyCounter::positionWithBanner)
        .Field("StartPosition", &CurrencyCounter::StartPosition)
        .Op("CurrencyReward", &CurrencyCounter::CurrencyReward)
        .Op("UpdateCurrency", static_cast<void (CurrencyCounter::*)(int)>(&CurrencyCounter::UpdateCurrency))
        .Op("CurrencyDeduction", &CurrencyCounter::CurrencyDeduction)
        .Op("SetPosition", &CurrencyCounter::SetPosition)
        .Op("CurrencyRegisterSound", &CurrencyCounter::CurrencyRegisterSound)
        .Op("ExitButton", &CurrencyCounter::ExitButton)
        .Op("Setting", &CurrencyCounter::Setting);
}

void CurrencyCounter::Reward(int amount) {
    if (Instance) Instance->CurrencyReward(amount);
}
