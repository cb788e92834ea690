/*
 * Runs the wired events of a stage and offers the small operations those events call: fades,
 * rewards, counters, rewarded ads and the prize wheel. Enabling, disabling, custom and fade events
 * all pass through GuardedInvoke, which turns a failing call into an analytics error event instead
 * of letting the exception escape. The delayed fades start a routine that waits and then raises
 * the fade event through InvokeEvent, which runs once. The counter and wheel operations depend on
 * earlier calls that store the label, the reward record or the wheel.
 */
#include "player/StageEventTrigger.h"

#include <exception>

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "economy/CurrencyCounter.h"
#include "economy/WheelRewardCollector.h"
#include "level/GamePlayManager.h"
#include "platform/content/DataAsset.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/kit/PrizeWheel.h"
#include "platform/scene/SceneManager.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneNode.h"
#include "player/ImageFader.h"
#include "services/Callbacks.h"
#include "services/AdsCaller.h"

namespace {
// Builds the "Type.operation" label for error texts. A part that was not resolved becomes "?", so
// a call with neither reads "?.?".
std::string CallName(const WiredCall& call) {
    std::string type = call.type ? call.type->name : "?";
    std::string op = call.operation ? call.operation->name : "?";
    return type + "." + op;
}
}  // namespace

// Runs the wired calls in order, then the listeners, and stops at the first failure. If the second
// of three calls throws, the first has taken effect, the third and the listeners are skipped, one
// error event is sent and the result is false. The tag at the end of the message tells which event
// it was.
bool StageEventTrigger::GuardedInvoke(const WiredEvent& event, const std::string& tag) {
    auto calls = event.Calls();
    for (const WiredCall& call : calls) {
        std::string failure;
        SceneNode* target = call.target.Get();
        // The component is looked up on the target at the time of the call, so one that has been
        // removed is reported as a failure rather than called.
        Component* component = target && call.type ? target->FindComponent(call.type) : nullptr;
        if (!target) {
            failure = "The target of " + CallName(call) + " no longer exists";
        } else if (!component || !call.operation) {
            failure = "No " + CallName(call) + " on " + target->Path();
        } else {
            // Node and asset arguments are read from the call's object reference now; other kinds
            // are passed as stored. The copy leaves the wired call itself unchanged.
            Arg arg = call.arg;
            if (KindOf(arg) == ArgKind::Node) {
                arg = static_cast<SceneNode*>(call.argObject.Get());
            } else if (KindOf(arg) == ArgKind::Asset) {
                arg = static_cast<DataAsset*>(call.argObject.Get());
            }
            try {
                call.operation->call(*component, arg);
            } catch (const std::exception& error) {
                failure = error.what();
            }
        }
        if (!failure.empty()) {
            GetEngine().GameAnalyticsService().NewErrorEvent(ErrorSeverity::Info, failure + tag);
            return false;
        }
    }
    // Reached only when each wired call succeeded.
    try {
        event.RaiseListeners();  // a throwing listener skips the ones after it
    } catch (const std::exception& error) {
        GetEngine().GameAnalyticsService().NewErrorEvent(ErrorSeverity::Info, error.what() + tag);
        return false;
    }
    return true;
}

void StageEventTrigger::OnEnabled() { GuardedInvoke(onEnableEvent, " : SendByOnEnable"); }

void StageEventTrigger::OnDisabled() { GuardedInvoke(onDisableEvent, " : SendByOnDisable"); }

void StageEventTrigger::InvokeCustomEvent() { GuardedInvoke(customEvent, " : SendByOnCustom"); }

// The flag is set before the calls run, so a wired call that leads back here returns at once
// instead of recursing. A run that fails still counts as the one run.
void StageEventTrigger::InvokeEvent() {
    if (_isCalled) return;
    _isCalled = true;
    GuardedInvoke(fadeEvent, " : SendByOnFade");
}

void StageEventTrigger::FadeIn() {
    if (ImageFader::Instance) ImageFader::Instance->FadeIn();
}

void StageEventTrigger::FadeOut() {
    // Skipped while the fader's node is switched off, unlike the other fades, which only need the
    // fader to exist.
    if (ImageFader::Instance && ImageFader::Instance->Node().ActiveSelf()) ImageFader::Instance->FadeOut();
}

void StageEventTrigger::ShowFadeMenu() {
    if (ImageFader::Instance) ImageFader::Instance->FadeInOut(1.0f);
}

// The fade and the wait get the same delay. A missing fader drops the visual part only: the
// routine still enables the player and raises the fade event.
void StageEventTrigger::ShowFadeMenu(float delay) {
    if (ImageFader::Instance) ImageFader::Instance->FadeInOut(delay);
    StartRoutine(EnablePlayerThenFadeEvent(delay));
}

// Differs from ShowFadeMenu with a delay in two ways: the level settings call is made at once,
// before the fade, and the player is not enabled here after the wait.
void StageEventTrigger::EndGameStartingCutScene(float delay) {
    if (GamePlayManager::Instance) GamePlayManager::Instance->CurrentLevelSettings();
    if (ImageFader::Instance) ImageFader::Instance->FadeInOut(delay);
    StartRoutine(FadeEventAfter(delay));
}

// The player is enabled before the fade event, so calls wired to that event run after
// EnablePlayer. The manager is checked after the wait, because it may have come or gone in the
// meantime.
Routine StageEventTrigger::EnablePlayerThenFadeEvent(float delay) {
    co_await Seconds(delay);
    if (GamePlayManager::Instance) GamePlayManager::Instance->EnablePlayer();
    InvokeEvent();
}

Routine StageEventTrigger::FadeEventAfter(float delay) {
    co_await Seconds(delay);
    InvokeEvent();
}

void StageEventTrigger::EnableObject(SceneNode* node) {
    if (node) node->SetActive(true);
}

// The click sounds even when no coins are paid; payment needs both the counter and the game
// manager.
void StageEventTrigger::AddReward() {
    if (SoundController::Instance) SoundController::Instance->PlayBtnClickSound();
    if (CurrencyCounter::Instance && GameManager::Instance) CurrencyCounter::Instance->CurrencyReward(GameManager::Instance->CoinsReward);
}

// These four remember where a count will be written. A null node, or one without a text label,
// clears the reference, and the matching Set call then writes nothing.
void StageEventTrigger::GetCoinsText(SceneNode* label) { _coinsText = label ? label->GetComponent<TextLabel>() : nullptr; }
void StageEventTrigger::GetClothesText(SceneNode* label) { _clothesText = label ? label->GetComponent<TextLabel>() : nullptr; }
void StageEventTrigger::GetHairsText(SceneNode* label) { _hairsText = label ? label->GetComponent<TextLabel>() : nullptr; }
void StageEventTrigger::GetGlassesText(SceneNode* label) { _glassesText = label ? label->GetComponent<TextLabel>() : nullptr; }

namespace {
// The pointer to member picks which count of the record is shown, so one helper serves all four
// labels; a count of 25 is written as "25". Nothing is written unless both label and record are
// present.
void WriteCount(const Ref<TextLabel>& label, const WheelRewardCollector* record, int WheelRewardCollector::*count) {
    if (TextLabel* text = label.Get(); text && record) text->SetText(std::to_string(record->*count));
}
}  // namespace

// Each writes the value as it is now. The label does not follow later changes of the record, so
// call again after a change.
void StageEventTrigger::SetCoinsTextValue() { WriteCount(_coinsText, _miniGameReward.Get(), &WheelRewardCollector::CoinsReward); }
void StageEventTrigger::SetClothesTextValue() { WriteCount(_clothesText, _miniGameReward.Get(), &WheelRewardCollector::ClothesReward); }
void StageEventTrigger::SetHairsTextValue() { WriteCount(_hairsText, _miniGameReward.Get(), &WheelRewardCollector::HairsReward); }
void StageEventTrigger::SetGlassesTextValue() { WriteCount(_glassesText, _miniGameReward.Get(), &WheelRewardCollector::GlassesReward); }

// Call before the four setters above. Passing null forgets the record.
void StageEventTrigger::GetMiniGameReward(SceneNode* record) {
    _miniGameReward = record ? record->GetComponent<WheelRewardCollector>() : nullptr;
}

// Stores the wheel that OnRewardWheel will act on; a node without one clears it.
void StageEventTrigger::SetMiniGameController(SceneNode* controller) {
    _miniGameController = controller ? controller->GetComponent<PrizeWheel>() : nullptr;
}

// The reward type is stored first, so that it is already in place when the ad call runs. It is
// shared static state, and a later request overwrites it even if no ad could be shown.
void StageEventTrigger::ShowRewardedAd(const std::string& rewardType) {
    Callbacks::AdType = rewardType;
    if (AdsCaller::Instance) AdsCaller::Instance->ShowRewardedAd();
}

// Pairs with UnregisterSpinWheelCallback, which must name the same object and method to undo it.
void StageEventTrigger::RegisterSpinWheelCallback() {
    Callbacks::OnRewardWheel.Subscribe(this, &StageEventTrigger::OnRewardWheel);
}

void StageEventTrigger::UnregisterSpinWheelCallback() {
    Callbacks::OnRewardWheel.Unsubscribe(this, &StageEventTrigger::OnRewardWheel);
}

// Grants another round on the stored wheel, and does nothing if none is stored or it has gone.
void StageEventTrigger::OnRewardWheel() {
    if (PrizeWheel* wheel = _miniGameController.Get()) wheel->AllowAnotherRound();
}

// ShowFadeMenu has two overloads, so a cast selects each one. The plain name is bound to the
// version with a delay, and ShowFadeMenuOnly to the one that fades for 1.0 without enabling the
// player or raising the fade event.
void StageEventTrigger::Describe(TypeBuilder<StageEventTrigger>& type) {
    type.Field("onEnableEvent", &StageEventTrigger::onEnableEvent)
        .Field("onDisableEvent", &StageEventTrigger::onDisableEvent)
        .Field("customEvent", &StageEventTrigger::customEvent)
        .Field("fadeEvent", &StageEventTrigger::fadeEvent)
        .Op("InvokeCustomEvent", &StageEventTrigger::InvokeCustomEvent)
        .Op("InvokeEvent", &StageEventTrigger::InvokeEvent)
        .Op("FadeIn", &StageEventTrigger::FadeIn)
        .Op("FadeOut", &StageEventTrigger::FadeOut)
        .Op("ShowFadeMenu", static_cast<void (StageEventTrigger::*)(float)>(&StageEventTrigger::ShowFadeMenu))
        .Op("ShowFadeMenuOnly", static_cast<void (StageEventTrigger::*)()>(&StageEventTrigger::ShowFadeMenu))
        .Op("EndGameStartingCutScene", &StageEventTrigger::EndGameStartingCutScene)
        .Op("EnableObject", &StageEventTrigger::EnableObject)
        .Op("AddReward", &StageEventTrigger::AddReward)
        .Op("GetCoinsText", &StageEventTrigger::GetCoinsText)
        .Op("GetClothesText", &StageEventTrigger::GetClothesText)
        .Op("GetHairsText", &StageEventTrigger::GetHairsText)
        .Op("GetGlassesText", &StageEventTrigger::GetGlassesText)
        .Op("SetCoinsTextValue", &StageEventTrigger::SetCoinsTextValue)
        .Op("SetClothesTextValue", &StageEventTrigger::SetClothesTextValue)
        .Op("SetHairsTextValue", &StageEventTrigger::SetHairsTextValue)
        .Op("SetGlassesTextValue", &StageEventTrigger::SetGlassesTextValue)
        .Op("GetMiniGameReward", &StageEventTrigger::GetMiniGameReward)
        .Op("SetMiniGameController", &StageEventTrigger::SetMiniGameController)
        .Op("ShowRewardedAd", &StageEventTrigger::ShowRewardedAd)
        .Op("RegisterSpinWheelCallback", &StageEventTrigger::RegisterSpinWheelCallback)
        .Op("UnregisterSpinWheelCallback", &StageEventTrigger::UnregisterSpinWheelCallback);
}
