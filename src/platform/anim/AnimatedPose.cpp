/*
 * Places a node between two authored poses by the time of the Animator beside it. OnCreated turns
 * the weight keys into a curve once; Apply then asks PlayingKey whether the wanted state is on,
 * turns the animator's time into a share and blends position and angles by it. While another state
 * plays, the node is left where it was last put.
 */
#include "platform/anim/AnimatedPose.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/AnchoredPlacement.h"
#include "platform/scene/SceneNode.h"

namespace {
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
}  // namespace

void AnimatedPose::OnCreated() {
    std::vector<Keyframe> keys;
    for (const Vector2& key : weight) keys.emplace_back(key.x, key.y);
    _weight = AnimationCurve(std::move(keys));
}

void AnimatedPose::Apply() {
    Animator* animator = GetComponent<Animator>();
    if (!animator || !animator->Controller()) return;
    const AnimatorController* controller = animator->Controller();
    int index = PlayingKey(*animator, *controller);
    if (index == NotPlaying) return;
    bool loops = index >= 0 && controller->states[static_cast<size_t>(index)].loop;
    double time = animator->NormalizedTime();
    // Normalised time counts passes: 2.25 gives 0.25 in a looping state and 1 in one that does not
    // loop.
    float pass = loops ? static_cast<float>(time - std::floor(time)) : static_cast<float>(std::min(time, 1.0));
    _share = _weight.KeyCount() > 0 ? _weight.Evaluate(pass) : pass;
    SceneNode& node = Node();
    if (animatePosition) {
        Vector3 position = Lerp(positionFrom, positionTo, _share);
        node.SetLocalPosition(position);
        if (auto* placed = node.GetComponent<AnchoredPlacement>()) placed->SetAnchoredPosition({position.x, position.y});
    }
    // The angles are blended axis by axis, so going from 0 to 350 sweeps through 175 instead of
    // turning 10 degrees back.
    if (animateRotation) node.SetLocalEulerAngles(Lerp(anglesFrom, anglesTo, _share));
}

int AnimatedPose::PlayingKey(const Animator& animator, const AnimatorController& controller) {
    int index = animator.CurrentStateIndex();
    if (animator.CurrentStateController() != &controller || index < 0) {
        // A controller put in without a restart, or nothing playing: go by the name.
        if (!state.empty() && animator.CurrentStateName() != state) return NotPlaying;
        return controller.FindState(animator.CurrentStateName());
    }
    // States that share a name share the key of the first of them, so comparing keys compares
    // names without touching strings.
    int key = controller.Tables().stateKeys[static_cast<size_t>(index)];
    if (state.empty()) return key;
    // The name is looked up again only when the controller differs from the one last searched.
    if (_stateOf != &controller) {
        _stateOf = &controller;
        _stateKey = controller.FindState(state);
    }
    return key == _stateKey ? key : NotPlaying;
}

void AnimatedPose::Describe(TypeBuilder<AnimatedPose>& type) {
    type.Field("state", &AnimatedPose::state)
        .Field("animatePosition", &AnimatedPose::animatePosition)
        .Field("positionFrom", &AnimatedPose::positionFrom)
        .Field("positionTo", &AnimatedPose::positionTo)
        .Field("animateRotation", &AnimatedPose::animateRotation)
        .Field("anglesFrom", &AnimatedPose::anglesFrom)
        .Field("anglesTo", &AnimatedPose::anglesTo)
        .Field("weight", &AnimatedPose::weight);
}
