#pragma once
// The follow camera: orbits `target` at `distance`, looking at a point `height` above it. "Mouse X"
// turns the yaw and "Mouse Y" the pitch (degrees per unit of axis); while lockCamera is set the
// input is ignored and the orbit holds, though the camera still follows. Moves in the late frame,
// easing toward its place at followSpeed (0 snaps); the first late frame snaps.
#include <cstdint>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class ThirdPersonCamera : public Component {
public:
    Ref<SceneNode> target;
    float distance = 3.5f;
    float height = 1.4f;
    float yaw = 0.0f;    // degrees
    float pitch = 15.0f; // degrees, positive looks down
    float xSensitivity = 3.0f;
    float ySensitivity = 3.0f;
    float minPitch = -30.0f;
    float maxPitch = 70.0f;
    float followSpeed = 10.0f;
    bool lockCamera = false;
    float fieldOfView = 60.0f;

    void SetLockCamera(bool value) { lockCamera = value; }
    void SetTarget(SceneNode* node) { target = node; }
    // Where the camera wants to be for the current orbit.
    Vector3 DesiredPosition() const;
    uint64_t ActivationStamp() const { return _stamp; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<ThirdPersonCamera>& type);

private:
    Vector3 Pivot() const;
    uint64_t _stamp = 0;
    bool _placed = false;
};
