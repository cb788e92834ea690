#pragma once
// The hub of the seven game events that connect parts which do not know each other (wardrobe
// rewards, the spin wheel, the special-reward pop-up). The listener lists are kept by the engine and
// outlive every hub object and scene; listeners subscribe when they become active and unsubscribe the
// same handler when they become inactive. Raising goes through EventManager::Instance and calls the
// listeners in subscription order.
#include <string>

#include "platform/engine/EngineSignal.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class EventManager : public Component {
public:
    static constexpr InstanceSlot<EventManager> Instance{};

    static constexpr EngineSignal<> OnInGameClothesRewardEvent{};
    static constexpr EngineSignal<> OnInGameHairsRewardEvent{};
    static constexpr EngineSignal<> OnInGameGlassesRewardEvent{};
    static constexpr EngineSignal<bool> OnSaveDataOnSpinStopEvent{};
    static constexpr EngineSignal<> OnSpinGameClaimEvent{};
    static constexpr EngineSignal<const std::string&> OnSpecialMenuEnableEvent{};
    static constexpr EngineSignal<> OnSpecialMenuCloseEvent{};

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
