#pragma once
// Flies its node on an arc from a start point to a target in half a second, optionally turning and
// scaling it on the way; afterwards the node goes back under the level's play area.
#include <vector>

#include "platform/event/WiredEvent.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

class CurveMovement : public Component {
public:
    AnimationCurve animationCurve;  // height profile over normalised time; authored as [time, value] keys
    bool isPosition = true;
    bool isRotation = false;
    bool isScale = false;
    int directionFactor = 0;
    float heightFactor = 0.5f;
    Vector3 targetScale{1, 1, 1};
    WiredEvent onStart;
    WiredEvent onComplete;

    void SetTarget(SceneNode* targetPoint);
    void Move(const Vector3& start1, float delay);
    void MoveFrom(float delay);  // from where the node is now
    void EnableDummyObject();
    bool IsFlying() const { return static_cast<bool>(_flightRoutine); }

    void OnCreated() override;

    static void Describe(TypeBuilder<CurveMovement>& type);

private:
    Routine Flight(float delay);

    std::vector<Vector2> _curveKeys;
    Vector3 _targetEulerAngles;
    Vector3 _start;
    Vector3 _eulerAngles;
    Vector3 _end;
    float _delayTime = 0.0f;
    RoutineHandle _flightRoutine;
    Ref<SceneNode> _targetTransform;
};
