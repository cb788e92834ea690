#pragma once
// The hub of the seven game events that connect parts which do not know each other (wardrobe
// rewards, the spin wheel, the special-reward pop-up). The listener lists are static and outlive
// every hub object and scene; listeners subscribe when they become active and unsubscribe the same
// handler when they become inactive. Raising goes through EventManager::Instance and calls the
// listeners in subscription order.
#include <string>

#include "platform/event/Signal.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class EventManager : public Component {
public:
    static EventManager* Instance;

    static Signal<> OnInGameClothesRewardEvent;
    static Signal<> OnInGameHairsRewardEvent;
    static Signal<> OnInGameGlassesRewardEvent;
    static Signal<bool> OnSaveDataOnSpinStopEvent;
    static Signal<> OnSpinGameClaimEvent;
    static Signal<const std::string&> OnSpecialMenuEnableEvent;
    static Signal<> OnSpecialMenuCloseEvent;

    void InvokeInGameClothesRewardEvent();
    void InvokeInGameHairsRewardEvent();
    void InvokeInGameGlassesRewardEvent();
    void InvokeOnSaveDataOnSpinStopEvent(bool value);
    void InvokeSpinGameClaimEvent();
    void InvokeSpecialMenuEnableEvent(const std::string& description);
    void InvokeSpecialMenuCloseEvent();

    void OnEnabled() override;
    void OnDestroyed() override;

    static void Describe(TypeBuilder<EventManager>& type);
};
