#pragma once
// Moves or turns its node by the time of the Animator on the same node, for props whose motion is
// authored as a state: a swinging arrow, a sweeping cursor, a keeper's dive.
//
// While the animator plays `state` (any state when empty), `weight` is read at the time within the
// current pass (0..1; a state that does not loop holds its end) and the local position and Euler
// angles are put at that share between their `from` and `to` values. A node with a RectTransform
// also has its anchored position set to the position's x and y. Since the time is the animator's,
// its speed (0 stops it) and the time scale govern the motion. Runs after every frame update.
#include <string>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

template <class T> class TypeBuilder;
class Animator;
class AnimatorController;

class AnimatedPose : public Component {
public:
    std::string state;
    bool animatePosition = false;
    Vector3 positionFrom;
    Vector3 positionTo;
    bool animateRotation = false;
    Vector3 anglesFrom;
    Vector3 anglesTo;
    std::vector<Vector2> weight;  // [time, value] keys over the pass; none: linear from 0 to 1

    // The share last applied; -1 before the first.
    float Share() const { return _share; }

    // Puts the node at the pose for the animator's time now. Runs every late frame; a component that
    // reads this frame's pose in its own late frame calls it first, as the order of the two is open.
    void Apply();

    void OnCreated() override;
    void OnLateFrame() override { Apply(); }

    static void Describe(TypeBuilder<AnimatedPose>& type);

private:
    static constexpr int NotPlaying = -2;
    // The first state of the playing state's name (-1 when there is none), or NotPlaying when
    // `state` is set and is not the one playing.
    int PlayingKey(const Animator& animator, const AnimatorController& controller);

    AnimationCurve _weight;
    const AnimatorController* _stateOf = nullptr;  // the controller _stateKey was found in
    int _stateKey = -1;
    float _share = -1.0f;
};
