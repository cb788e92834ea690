#pragma once
// A marked point of a level: when a collider with the compared tag enters its trigger, it invokes
// onPlayerEnter (only the first time when `once` is set). Levels chain their walking tasks with it.
#include <string>

#include "platform/event/WiredEvent.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class TriggerZone : public Component, public PhysicsListener {
public:
    std::string tagToCompare = "Player";
    bool once = true;
    WiredEvent onPlayerEnter;

    bool Fired() const { return _fired; }

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeBuilder<TriggerZone>& type);

private:
    bool _fired = false;
};
