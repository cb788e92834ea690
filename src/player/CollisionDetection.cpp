/*
 * Passes timing-zone overlaps from the physics step on to the contest, which is looked up once in
 * the first frame together with the animator on the same node.
 */
#include "player/CollisionDetection.h"

#include "minigames/DanceCompetition.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

void CollisionDetection::OnFirstFrame() {
    _danceCompetition = GetEngine().Scenes().FindObjectOfType<DanceCompetition>();
    _animator = Node().GetComponent<Animator>();
}

void CollisionDetection::PauseAnimator(float speed) {
    if (Animator* animator = _animator.Get()) animator->SetSpeed(speed);
}

// Other colliders return before _colliderName is written, so ColliderName() keeps the last zone
// touched even after the cursor has left it.
void CollisionDetection::OnTriggerStay(Collider& other) {
    if (!other.Is2D()) return;
    const std::string& tag = other.Tag();
    if (tag != "Goal" && tag != "Good" && tag != "Poor") return;
    _colliderName = tag;
    if (DanceCompetition* contest = _danceCompetition.Get()) contest->onCollisionDetection.Raise(tag);
}

void CollisionDetection::Describe(TypeBuilder<CollisionDetection>& type) {
    type.Op("PauseAnimator", &CollisionDetection::PauseAnimator);
}
