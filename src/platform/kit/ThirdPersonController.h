#pragma once
// Walks and runs the character under the "Horizontal" and "Vertical" axes, relative to the live
// camera's heading (world axes without one), through the node's CharacterController (or by moving
// the node when it has none, then without gravity). Turns toward the way it moves at turnSpeed
// degrees per second and falls under gravity while not grounded.
//
// lockMovement stops walking (gravity still acts), lockRotation stops turning. A change is honoured
// from the next frame's update: through SetLockMovement / SetLockRotation, a change made during
// frame N or between frames N and N+1 takes effect in frame N+1; a direct write to the field is
// noticed at the controller's next update and takes effect at the update after it.
#include "platform/base/Signal.h"
#include "platform/math/Vector3.h"
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class CharacterController;

class ThirdPersonController : public Component {
public:
    float walkSpeed = 2.0f;
    float sprintSpeed = 5.0f;
    float turnSpeed = 720.0f;
    float gravity = -9.81f;
    bool lockMovement = false;
    bool lockRotation = false;
    bool isSprinting = false;

    // Melee: the attack button. Listeners (the animation, the fight) hear every press.
    Signal<> AttackTriggered;

    void SetSprint(bool sprinting) { isSprinting = sprinting; }
    void SetLockMovement(bool value);
    void SetLockRotation(bool value);
    void TriggerAttack();

    // For the animator: the stick's push (0..1, 0 while movement is locked) and whether the
    // character actually moved in the last update.
    float InputMagnitude() const { return _inputMagnitude; }
    bool IsMoving() const { return _moving; }
    float VerticalSpeed() const { return _verticalSpeed; }

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<ThirdPersonController>& type);

private:
    // A flag whose changes count from the frame after they were made.
    struct LatchedFlag {
        bool effective = false;
        bool pending = false;
        long changedFrame = -1;
        void Reset(bool value) { effective = pending = value; changedFrame = -1; }
        void Set(bool value, long frame) {
            if (value == pending) return;
            pending = value;
            changedFrame = frame;
        }
        bool Effective(long frame) {
            if (changedFrame < frame) effective = pending;
            return effective;
        }
    };

    LatchedFlag _lockMovement;
    LatchedFlag _lockRotation;
    float _inputMagnitude = 0.0f;
    float _verticalSpeed = 0.0f;
    bool _moving = false;
};
