#pragma once
// One flying coin of a reward: swings sideways on its way to the bar, grows to full size, chimes
// on arrival (except during play) and removes itself.
#include "platform/event/WiredEvent.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Keyframe.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class CoinMove : public Component {
public:
    // Swing out and back: zero at both ends of the flight.
    AnimationCurve animationCurve{{Keyframe(0.0f, 0.0f, 0.4f, 0.4f), Keyframe(0.5f, 0.1f), Keyframe(1.0f, 0.0f, -0.4f, -0.4f)}};
    int directionFactor = 1;
    WiredEvent onStart;
    WiredEvent onComplete;

    void SetCoinsMove(Vector3 initialPos, SceneNode* target1);

    void OnDisabled() override;

    static void Describe(TypeBuilder<CoinMove>& type);

private:
    Routine Fly();

    Ref<SceneNode> _target;
    Vector3 _start;
};
