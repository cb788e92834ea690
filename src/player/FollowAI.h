#pragma once
// A walking character that follows the player or a path of waypoints through its character
// controller, running while far and idling once within closeDistance.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/event/WiredEvent.h"
#include "platform/math/Vector3.h"
#include "platform/physics/CharacterController.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "player/FollowingType.h"

class FollowAI : public Component {
public:
    FollowingType followingType = FollowingType::Player;
    float moveSpeed = 3.0f;
    float rotationSpeed = 3.0f;
    float closeDistance = 1.0f;
    float gravityForce = 1.0f;
    std::string template_;  // authored as "template"
    Ref<AnimatorController> runtimeAnimator;
    Ref<SceneNode> waypoints;
    WiredEvent onWaypointsEnds;

    void PlayAnimation(const std::string& animationName);
    int WaypointIndex() const { return _waypointIndex; }
    bool WaypointsEnded() const { return _waypointsEndFlag; }

    void OnFirstFrame() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<FollowAI>& type);

private:
    Ref<SceneNode> _target;
    Ref<Animator> _animator;
    Ref<CharacterController> _characterController;
    Vector3 _velocity;
    int _waypointIndex = 0;
    bool _waypointsEndFlag = false;
};
