/*
 * Passes news of rewards, spins and the special menu from those who raise it to those who listen,
 * so neither side needs to know the other. Each Invoke method raises one signal and does nothing
 * else. The signals are static and belong to no instance; destroying the component clears Instance
 * but leaves them as they are.
 */
#include "core/EventManager.h"

EventManager* EventManager::Instance = nullptr;

Signal<> EventManager::OnInGameClothesRewardEvent;
Signal<> EventManager::OnInGameHairsRewardEvent;
Signal<> EventManager::OnInGameGlassesRewardEvent;
Signal<bool> EventManager::OnSaveDataOnSpinStopEvent;
Signal<> EventManager::OnSpinGameClaimEvent;
Signal<const std::string&> EventManager::OnSpecialMenuEnableEvent;
Signal<> EventManager::OnSpecialMenuCloseEvent;

void EventManager::InvokeInGameClothesRewardEvent() { OnInGameClothesRewardEvent.Raise(); }
void EventManager::InvokeInGameHairsRewardEvent() { OnInGameHairsRewardEvent.Raise(); }
void EventManager::InvokeInGameGlassesRewardEvent() { OnInGameGlassesRewardEvent.Raise(); }
void EventManager::InvokeOnSaveDataOnSpinStopEvent(bool value) { OnSaveDataOnSpinStopEvent.Raise(value); }
void EventManager::InvokeSpinGameClaimEvent() { OnSpinGameClaimEvent.Raise(); }
void EventManager::InvokeSpecialMenuEnableEvent(const std::string& description) {
    OnSpecialMenuEnableEvent.Raise(description);
}
void EventManager::InvokeSpecialMenuCloseEvent() { OnSpecialMenuCloseEvent.Raise(); }

// The manager enabled last takes over as Instance, even if another is still alive.
void EventManager::OnEnabled() { Instance = this; }

void EventManager::OnDestroyed() {
    // Only the current holder clears the pointer: if a second manager was enabled before the first
    // is destroyed, Instance must go on pointing to the second.
    if (Instance == this) Instance = nullptr;
}

void EventManager::Describe(TypeBuilder<EventManager>& type) {
    // Makes the methods reachable by name; a new Invoke method needs its own entry here for that.
    type.Op("InvokeInGameClothesRewardEvent", &EventManager::InvokeInGameClothesRewardEvent)
        .Op("InvokeInGameHairsRewardEvent", &EventManager::InvokeInGameHairsRewardEvent)
        .Op("InvokeInGameGlassesRewardEvent", &EventManager::InvokeInGameGlassesRewardEvent)
        .Op("InvokeOnSaveDataOnSpinStopEvent", &EventManager::InvokeOnSaveDataOnSpinStopEvent)
        .Op("InvokeSpinGameClaimEvent", &EventManager::InvokeSpinGameClaimEvent)
        .Op("InvokeSpecialMenuEnableEvent", &EventManager::InvokeSpecialMenuEnableEvent)
        .Op("InvokeSpecialMenuCloseEvent", &EventManager::InvokeSpecialMenuCloseEvent);
}
