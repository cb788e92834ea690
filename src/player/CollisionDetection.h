#pragma once
// The dance contest's cursor: reports which timing zone ("Goal", "Good", "Poor") it is over to the
// scene's contest, in every physics step it overlaps one.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class DanceCompetition;

class CollisionDetection : public Component, public PhysicsListener {
public:
    void PauseAnimator(float speed);
    const std::string& ColliderName() const { return _colliderName; }

    void OnFirstFrame() override;
    void OnTriggerStay(Collider& other) override;

    static void Describe(TypeBuilder<CollisionDetection>& type);

private:
    Ref<DanceCompetition> _danceCompetition;
    Ref<Animator> _animator;
    std::string _colliderName;
};
