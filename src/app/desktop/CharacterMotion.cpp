#include "app/desktop/CharacterMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/kit/ThirdPersonController.h"
#include "platform/scene/SceneNode.h"

namespace {
// Faster than this between two frames is a jump to a new place (a spawn, a level switch), not a step.
constexpr float TeleportSpeed = 15.0f;

// Inactive children, pick boxes and nodes whose names end in "Shape" do not count, so a hand with
// only those is empty.
bool HoldsSomething(const SceneNode* hand) {
    if (!hand) return false;
    for (size_t i = 0; i < hand->ChildCount(); ++i) {
        const SceneNode& child = *hand->Child(i);
        if (!child.ActiveInHierarchy() || child.Name() == "PickBox" || child.Name().ends_with("Shape")) continue;
        return true;
    }
    return false;
}
}  // namespace

void CharacterMotion::BeginFrame(Engine& engine) {
    const double now = engine.GetClock().Time();
    _delta = std::max(0.0, now - _now);
    _now = now;
    // Wrapped each hour, because a float loses fine steps as it grows.
    _time = static_cast<float>(std::fmod(now, 3600.0));
    // The talks just collected become the ones to test against, and the older list is emptied for
    // collecting.
    _talks.swap(_talksSeen);
    _talksSeen.clear();
    _dialogue = _dialogueSeen;
    _dialogueSeen = false;
    // Forget characters that were not drawn lately; their nodes may be gone.
    std::erase_if(_tracks, [now](const auto& entry) { return now - entry.second.seenAt > 1.0; });
}

bool CharacterMotion::IsBody(const SceneNode& node) {
    return node.GetComponent<Animator>() != nullptr && node.Find("Hips") != nullptr;
}

bool CharacterMotion::Talking(const Vector3& where) const {
    if (!_dialogue) return false;
    return std::any_of(_talks.begin(), _talks.end(), [&](const Vector3& talk) {
        Vector3 apart = talk - where;
        apart.y = 0;
        return apart.Magnitude() <= TalkReach;
    });
}

BodyPose CharacterMotion::PoseOf(const SceneNode& body, const Animator* animator) {
    const Vector3 position = body.Position();
    auto [it, fresh] = _tracks.try_emplace(&body);
    Track& track = it->second;
    if (fresh) {
        // First seen (or a single drawn frame, as a screenshot is): the controller says how fast.
        const auto* controller = body.GetComponent<ThirdPersonController>();
        if (controller && controller->IsActiveAndEnabled() && controller->IsMoving()) {
            track.speed = controller->InputMagnitude() *
                          (controller->isSprinting ? controller->sprintSpeed : controller->walkSpeed);
            track.stride = std::fmod(_time * track.speed * BodyPose::Tau / StrideLength, BodyPose::Tau);
        }
    } else if (_delta > 0 && track.seenAt < _now) {
        Vector3 moved = position - track.last;
        moved.y = 0;
        const float speed = static_cast<float>(moved.Magnitude() / _delta);
        const float measured = speed > TeleportSpeed ? 0.0f : speed;
        // Smoothed so a frame without a step does not stop the legs dead.
        const float blend = static_cast<float>(std::min(1.0, _delta * 10.0));
        track.speed += (measured - track.speed) * blend;
        if (track.speed < 0.02f) track.speed = 0;
        track.stride = std::fmod(track.stride + measured * static_cast<float>(_delta) * BodyPose::Tau / StrideLength, BodyPose::Tau);
    }
    track.last = position;
    track.seenAt = _now;

    BodyMotion motion;
    if (animator && animator->Controller()) {
        motion.state = animator->CurrentStateName();
        motion.stateTime = animator->NormalizedTime();
    }
    motion.speed = track.speed;
    motion.stride = track.stride;
    // Each body breathes and sways on its own beat, so a class standing about does not move as one.
    motion.time = _time + std::fmod(std::fabs(position.x * 1.3f + position.z * 0.7f), 3.5f);
    motion.carrying = HoldsSomething(body.Find("Hips/Spine/RightArm/RightElbow/RightHand")) ||
                      HoldsSomething(body.Find("Hips/Spine/LeftArm/LeftElbow/LeftHand"));
    motion.talking = Talking(position);
    return BodyPose::For(motion);
}

float CharacterMotion::SpeedOf(const SceneNode& body) const {
    auto found = _tracks.find(&body);
    return found == _tracks.end() ? 0.0f : found->second.speed;
}

float CharacterMotion::StrideOf(const SceneNode& body) const {
    auto found = _tracks.find(&body);
    return found == _tracks.end() ? 0.0f : found->second.stride;
}
