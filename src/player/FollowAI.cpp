/*
 * Walks a character towards a target node. The first frame builds the body from its template and
 * picks the target, either the first waypoint or the current player. Later frames either handle
 * arrival within closeDistance or turn and move through the character controller, and
 * PlayAnimation sets the matching trigger. Arriving at a waypoint selects the next one until the
 * path ends.
 */
#include "player/FollowAI.h"

#include "level/GamePlayManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "player/PlayerController.h"

void FollowAI::OnFirstFrame() {
    // Without a template _animator stays unset and PlayAnimation does nothing.
    if (!template_.empty()) {
        if (SceneNode* body = GetEngine().Content().Instantiate(template_, &Node())) {
            body->SetLocalPosition(Vector3());
            body->SetLocalRotation(Quaternion());
            body->SetTag(Node().Tag());
            body->SetLayer(Node().Layer());
            _animator = body->GetComponentInChildren<Animator>(true);
            // Replaces the template's own controller only when one is authored here.
            if (_animator && runtimeAnimator) _animator->SetController(runtimeAnimator.Get());
        }
    }
    _characterController = Node().GetComponent<CharacterController>();
    // The target is chosen once, here; if there is none, OnFrame does nothing.
    if (followingType == FollowingType::Waypoints) {
        if (waypoints && waypoints->ChildCount() > 0) _target = waypoints->Child(0);
    } else if (GamePlayManager::Instance && GamePlayManager::Instance->currentPlayer) {
        _target = &GamePlayManager::Instance->currentPlayer->Node();
    }
}

void FollowAI::PlayAnimation(const std::string& animationName) {
    if (Animator* animator = _animator.Get()) animator->SetTrigger(animationName);
}

void FollowAI::OnFrame() {
    SceneNode* target = _target.Get();
    if (!target) return;
    if (Vector3::Distance(Node().Position(), target->Position()) <= closeDistance) {
        if (followingType == FollowingType::Waypoints) {
            int count = waypoints ? static_cast<int>(waypoints->ChildCount()) : 0;
            // With 3 waypoints the index goes 0, 1, 2; arriving at the last one takes the other
            // branch.
            if (_waypointIndex < count - 1) {
                ++_waypointIndex;
                _target = waypoints->Child(_waypointIndex);
            } else {
                PlayAnimation("Idle");
                // This branch runs on every frame spent at the last waypoint, so the flag keeps
                // the event to a single call.
                if (!_waypointsEndFlag) {
                    _waypointsEndFlag = true;
                    onWaypointsEnds.Invoke();
                }
            }
        } else {
            PlayAnimation("Idle");
        }
        return;
    }
    PlayAnimation("Run");
    float dt = GetEngine().GetClock().DeltaTime();
    CharacterController* controller = _characterController.Get();
    // Steering happens only on the ground; in the air the last horizontal velocity carries on.
    if (controller && controller->IsGrounded()) {
        Vector3 d = (target->Position() - Node().Position()).Normalized();
        // Height is dropped after normalising, so d is shorter than 1 towards a higher or lower
        // target: 3 m away and 4 m up leaves 0.6, or 1.8 at a moveSpeed of 3.
        d.y = 0;
        // A target straight above or below leaves no direction to look along, so the rotation is
        // kept.
        if (d.SqrMagnitude() > 1e-8f) {
            Node().SetRotation(Quaternion::Slerp(Node().Rotation(), Quaternion::LookRotation(d), dt * rotationSpeed));
        }
        // Also resets the vertical part to 0, so fall speed does not build up while grounded.
        _velocity = d * moveSpeed;
    }
    _velocity.y -= gravityForce;
    if (controller) controller->Move(_velocity * dt);
}

void FollowAI::Describe(TypeBuilder<FollowAI>& type) {
    type.Field("followingType", &FollowAI::followingType)
        .Field("moveSpeed", &FollowAI::moveSpeed)
        .Field("rotationSpeed", &FollowAI::rotationSpeed)
        .Field("closeDistance", &FollowAI::closeDistance)
        .Field("gravityForce", &FollowAI::gravityForce)
        .Field("template", &FollowAI::template_)
        .Field("runtimeAnimator", &FollowAI::runtimeAnimator)
        .Field("waypoints", &FollowAI::waypoints)
        .Field("onWaypointsEnds", &FollowAI::onWaypointsEnds)
        .Op("PlayAnimation", &FollowAI::PlayAnimation);
}
