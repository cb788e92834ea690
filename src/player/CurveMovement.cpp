/*
 * Carries a node to a target in a timed coroutine. SetTarget comes first, as it copies the
 * target's position and angles; Move then records the start and launches Flight, which waits out
 * the delay and blends position, angles and scale from the same elapsed time. On arrival the node
 * is put under the play area, the pick-up sound plays and onComplete fires.
 */
#include "player/CurveMovement.h"

#include "core/SoundController.h"
#include "level/GamePlayManager.h"
#include "level/LevelBasedParams.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/FieldCodec.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/scene/SceneNode.h"
#include "platform/reflect/Registry.h"

namespace {
constexpr float FlightSeconds = 0.5f;
}

void CurveMovement::OnCreated() {
    // Without authored keys, animationCurve keeps whatever it already holds.
    if (_curveKeys.empty()) return;
    std::vector<Keyframe> keys;
    for (const Vector2& key : _curveKeys) keys.emplace_back(key.x, key.y);
    animationCurve = AnimationCurve(std::move(keys));
}

void CurveMovement::SetTarget(SceneNode* targetPoint) {
    _targetTransform = targetPoint;
    if (!targetPoint) return;
    // Copied here, so a target that moves later does not bend the flight. A null target leaves the
    // earlier end point in place.
    _end = targetPoint->Position();
    _targetEulerAngles = targetPoint->EulerAngles();
}

void CurveMovement::Move(const Vector3& start1, float delay) {
    // Fires at the call, before the delay has passed.
    onStart.Invoke();
    _start = start1;
    _delayTime = delay;
    // The turn starts from the angles at the call, while Flight reads the starting scale only
    // after the delay.
    _eulerAngles = Node().EulerAngles();
    // The handle is set during the delay as well, so IsFlying() is already true then.
    _flightRoutine = StartRoutine(Flight(delay));
}

void CurveMovement::MoveFrom(float delay) { Move(Node().Position(), delay); }

void CurveMovement::EnableDummyObject() {
    SceneNode* target = _targetTransform.Get();
    if (!target || target->ChildCount() == 0) return;
    SceneNode* child = target->Child(0);
    const TypeInfo* relay = GetEngine().GetRegistry().Find("StageAnimationEventTrigger");
    // Only the first child is switched on, and only if it carries the component found by name in
    // the registry.
    if (child && relay && child->FindComponent(relay)) child->SetActive(true);
}

Routine CurveMovement::Flight(float delay) {
    co_await Seconds(delay);
    Clock& clock = GetEngine().GetClock();
    float elapsed = 0.0f;
    Vector3 startScale = Node().LocalScale();
    while (elapsed <= FlightSeconds) {
        // Time is added before the blend, so the last pass reaches the end: frames of 0.2 s give t
        // = 0.4, 0.8 and 1.2, the last clamped to 1.
        elapsed += clock.DeltaTime();
        float t = elapsed / FlightSeconds;
        float clamped = Mathf::Clamp01(t);
        if (isPosition) {
            // The sign of directionFactor picks the side of the arc and 0 flattens it: with
            // heightFactor 0.5 at a curve value of 1, factor 1 lifts the node by 0.5 and -1 lowers
            // it by 0.5.
            float h = heightFactor * Mathf::Clamp01(animationCurve.Evaluate(t)) * static_cast<float>(directionFactor);
            Node().SetPosition(Vector3::Lerp(_start, _end, clamped) + Vector3(0, h, 0));
        }
        if (isRotation) {
            Node().SetEulerAngles(Vector3(Mathf::Lerp(_eulerAngles.x, _targetEulerAngles.x, clamped),
                                          Mathf::Lerp(_eulerAngles.y, _targetEulerAngles.y, clamped),
                                          Mathf::Lerp(_eulerAngles.z, _targetEulerAngles.z, clamped)));
        }
        if (isScale) Node().SetLocalScale(Vector3::Lerp(startScale, targetScale, clamped));
        co_await NextFrame{};
    }
    GamePlayManager* manager = GamePlayManager::Instance;
    LevelBasedParams* level = manager ? manager->currentLevel.Get() : nullptr;
    if (level && level->playArea) Node().SetParent(level->playArea.Get(), true);
    if (SoundController::Instance) SoundController::Instance->PlayPickUpSound();
    onComplete.Invoke();
    // Cleared last, so IsFlying() is still true inside onComplete's listeners.
    _flightRoutine = RoutineHandle{};
}

void CurveMovement::Describe(TypeBuilder<CurveMovement>& type) {
    // The authored "animationCurve" fills _curveKeys, which OnCreated turns into the curve, and
    // the "Move" op is MoveFrom, which needs only a delay.
    type.Field("animationCurve", &CurveMovement::_curveKeys)
        .Field("isPosition", &CurveMovement::isPosition)
        .Field("isRotation", &CurveMovement::isRotation)
        .Field("isScale", &CurveMovement::isScale)
        .Field("directionFactor", &CurveMovement::directionFactor)
        .Field("heightFactor", &CurveMovement::heightFactor)
        .Field("targetScale", &CurveMovement::targetScale)
        .Field("onStart", &CurveMovement::onStart)
        .Field("onComplete", &CurveMovement::onComplete)
        .Op("SetTarget", &CurveMovement::SetTarget)
        .Op("Move", &CurveMovement::MoveFrom)
        .Op("EnableDummyObject", &CurveMovement::EnableDummyObject);
}
