/*
 * Gives each game event a method that raises its signal, so that code holding the hub, or content
 * naming an operation, can trigger it. The signals are static and take no data from the object;
 * the bool and the description are passed straight to the listeners.
 */
#include "core/EventManager.h"

void EventManager::InvokeInGameClothesRewardEvent() { OnInGameClothesRewardEvent.Raise(); }
void EventManager::InvokeInGameHairsRewardEvent() { OnInGameHairsRewardEvent.Raise(); }
void EventManager::InvokeInGameGlassesRewardEvent() { OnInGameGlassesRewardEvent.Raise(); }
void EventManager::InvokeOnSaveDataOnSpinStopEvent(bool value) { OnSaveDataOnSpinStopEvent.Raise(value); }
void EventManager::InvokeSpinGameClaimEvent() { OnSpinGameClaimEvent.Raise(); }
void EventManager::InvokeSpecialMenuEnableEvent(const std::string& description) {
    OnSpecialMenuEnableEvent.Raise(description);
}
void EventManager::InvokeSpecialMenuCloseEvent() { OnSpecialMenuCloseEvent.Raise(); }

void EventManager::OnEnabled() { Instance.Activate(this); }

// The slot is given up on destruction, not when the hub is merely disabled.
void EventManager::OnDestroyed() {
    Instance.Release(this);
}

void EventManager::Describe(TypeBuilder<EventManager>& type) {
    // These strings are the names the operations are looked up by, so renaming a method must not
    // change its string unless the users of that name change too.
    type.Op("InvokeInGameClothesRewardEvent", &EventManager::InvokeInGameClothesRewardEvent)
        .Op("InvokeInGameHairsRewardEvent", &EventManager::InvokeInGameHairsRewardEvent)
        .Op("InvokeInGameGlassesRewardEvent", &EventManager::InvokeInGameGlassesRewardEvent)
        .Op("InvokeOnSaveDataOnSpinStopEvent", &EventManager::InvokeOnSaveDataOnSpinStopEvent)
        .Op("InvokeSpinGameClaimEvent", &EventManager::InvokeSpinGameClaimEvent)
        .Op("InvokeSpecialMenuEnableEvent", &EventManager::InvokeSpecialMenuEnableEvent)
        .Op("InvokeSpecialMenuCloseEvent", &EventManager::InvokeSpecialMenuCloseEvent);
}
