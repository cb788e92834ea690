/*
 * Turns the input axes into walking relative to the live camera and turns the node toward the way
 * it is steered. OnFrame passes the lock fields to the lock objects, builds a direction, rotates,
 * then moves through the CharacterController or, without an active one, by translating the node.
 * Attacks take no part in this: TriggerAttack only raises its event.
 */
#include "platform/kit/ThirdPersonController.h"

#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/content/FieldCodec.h"
#include "platform/kit/CameraBrain.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"

namespace {
// Units per second; slower drift than this does not count as moving.
constexpr float kMovingSpeed = 0.05f;
}  // namespace

void ThirdPersonController::OnCreated() {
    _lockMovement.Reset(lockMovement);
    _lockRotation.Reset(lockRotation);
}

void ThirdPersonController::SetLockMovement(bool value) {
    // The field must be written as well, because OnFrame sets the lock from it each frame and
    // would undo the call.
    lockMovement = value;
    _lockMovement.Set(value, GetRuntime().GetClock().FrameCount());
}

void ThirdPersonController::SetLockRotation(bool value) {
    lockRotation = value;
    _lockRotation.Set(value, GetRuntime().GetClock().FrameCount());
}

void ThirdPersonController::TriggerAttack() { AttackTriggered.Raise(); }

void ThirdPersonController::OnFrame() {
    Runtime& runtime = GetRuntime();
    long frame = runtime.GetClock().FrameCount();
    _lockMovement.Set(lockMovement, frame);
    _lockRotation.Set(lockRotation, frame);
    bool stopped = _lockMovement.Effective(frame);
    bool fixedHeading = _lockRotation.Effective(frame);
    float dt = runtime.GetClock().DeltaTime();
    // The locks are already updated by now, even on a frame with no time passed; the movement
    // state keeps its last values.
    if (dt <= 0.0f) return;

    Input& input = runtime.GetInput();
    float h = input.GetAxis(Input::Horizontal);
    float v = input.GetAxis(Input::Vertical);
    Vector3 forward = Vector3::Forward();
    if (Component* camera = CameraBrain::LiveCamera(runtime)) {
        Vector3 heading = camera->Node().Forward();
        // Flattened so that a camera tilted down does not steer into the ground. One looking
        // straight down has no heading left, and world forward is used.
        heading.y = 0;
        heading = heading.Normalized();
        if (heading != Vector3::Zero()) forward = heading;
    }
    Vector3 right = Vector3::Cross(Vector3::Up(), forward);
    Vector3 direction = forward * v + right * h;
    // Both axes at 1 give a length of 1.41, cut to 1 so diagonals are no faster. Shorter input is
    // kept, so an axis at 0.5 walks at half speed.
    if (direction.SqrMagnitude() > 1.0f) direction = direction.Normalized();
    _inputMagnitude = stopped ? 0.0f : direction.Magnitude();

    SceneNode& node = Node();
    // Tests only the rotation lock, so input still turns a character whose movement is locked.
    if (!fixedHeading && direction.SqrMagnitude() > 1e-6f) {
        Quaternion heading = Quaternion::LookRotation(direction);
        node.SetRotation(Quaternion::RotateTowards(node.Rotation(), heading, turnSpeed * dt));
    }

    Vector3 walk = stopped ? Vector3::Zero() : direction * (isSprinting ? sprintSpeed : walkSpeed);
    CharacterController* controller = GetComponent<CharacterController>();
    if (!controller || !controller->IsActiveAndEnabled()) {
        node.Translate(walk * dt);
        // No gravity applies here, and an old fall speed must not carry over to a controller
        // enabled later.
        _verticalSpeed = 0.0f;
        _moving = walk.Magnitude() > kMovingSpeed;
        return;
    }
    // Cleared before gravity is added, so a grounded character gets one frame's worth of fall
    // speed rather than a growing one.
    if (controller->IsGrounded() && _verticalSpeed < 0.0f) _verticalSpeed = 0.0f;
    _verticalSpeed += gravity * dt;
    controller->Move((walk + Vector3(0, _verticalSpeed, 0)) * dt);
    Vector3 moved = controller->Velocity();
    // Falling alone does not count as moving.
    moved.y = 0;
    _moving = moved.Magnitude() > kMovingSpeed;
}

// A lock changed through its field reaches the lock object at the next OnFrame; the operations
// pass it on at once.
void ThirdPersonController::Describe(TypeBuilder<ThirdPersonController>& type) {
    type.Field("walkSpeed", &ThirdPersonController::walkSpeed)
        .Field("sprintSpeed", &ThirdPersonController::sprintSpeed)
        .Field("turnSpeed", &ThirdPersonController::turnSpeed)
        .Field("gravity", &ThirdPersonController::gravity)
        .Field("lockMovement", &ThirdPersonController::lockMovement)
        .Field("lockRotation", &ThirdPersonController::lockRotation)
        .Field("isSprinting", &ThirdPersonController::isSprinting)
        .Op("SetSprint", &ThirdPersonController::SetSprint)
        .Op("SetLockMovement", &ThirdPersonController::SetLockMovement)
        .Op("SetLockRotation", &ThirdPersonController::SetLockRotation)
        .Op("TriggerAttack", &ThirdPersonController::TriggerAttack);
}
