#pragma once
// A general relay for level content: events on activation, deactivation, on demand and a
// once-only "fade" event, each invoked guarded (a failing call ends that invocation and is
// reported as a game-analytics error event), plus verbs for fades, the player and rewards.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

class PrizeWheel;
class WheelRewardCollector;

class StageEventTrigger : public Component {
public:
    WiredEvent onEnableEvent;
    WiredEvent onDisableEvent;
    WiredEvent customEvent;
    WiredEvent fadeEvent;

    bool IsCalled() const { return _isCalled; }

    void InvokeCustomEvent();
    void InvokeEvent();
    void FadeIn();
    void FadeOut();
    void ShowFadeMenu();
    void ShowFadeMenu(float delay);
    void EndGameStartingCutScene(float delay);
    void EnableObject(SceneNode* node);
    void AddReward();
    void GetCoinsText(SceneNode* label);
    void GetClothesText(SceneNode* label);
    void GetHairsText(SceneNode* label);
    void GetGlassesText(SceneNode* label);
    void SetCoinsTextValue();
    void SetClothesTextValue();
    void SetHairsTextValue();
    void SetGlassesTextValue();
    // The wheel's reward record (its reward collector) and its controller, each given by its node.
    void GetMiniGameReward(SceneNode* record);
    void SetMiniGameController(SceneNode* controller);
    void ShowRewardedAd(const std::string& rewardType);
    void RegisterSpinWheelCallback();
    void UnregisterSpinWheelCallback();

    // Calls the event's authored calls, then its run-time listeners, in order; false when one failed
    // (the rest are skipped).
    bool GuardedInvoke(const WiredEvent& event, const std::string& tag);

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<StageEventTrigger>& type);

private:
    Routine EnablePlayerThenFadeEvent(float delay);
    Routine FadeEventAfter(float delay);
    void OnRewardWheel();

    Ref<TextLabel> _coinsText;
    Ref<TextLabel> _clothesText;
    Ref<TextLabel> _hairsText;
    Ref<TextLabel> _glassesText;
    bool _isCalled = false;
    Ref<WheelRewardCollector> _miniGameReward;
    Ref<PrizeWheel> _miniGameController;
};
