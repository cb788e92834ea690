#include "player/CollisionDetection.h"

#include "platform/physics/Collider.h"
#include "platform/scene/SceneNode.h"

void CollisionDetection::OnFirstFrame() { _animator = Node().GetComponent<Animator>(); }

void CollisionDetection::PauseAnimator(float speed) {
    if (Animator* animator = _animator.Get()) animator->SetSpeed(speed);
}

void CollisionDetection::OnTriggerStay(Collider& other) {
    if (!other.Is2D()) return;
    const std::string& tag = other.Tag();
    if (tag != "Goal" && tag != "Good" && tag != "Poor") return;
    _colliderName = tag;
    // dance contest: the scene's contest hears the zone through its collision-detection callback.
}

void CollisionDetection::Describe(TypeBuilder<CollisionDetection>& type) {
    type.Op("PauseAnimator", &CollisionDetection::PauseAnimator);
}
