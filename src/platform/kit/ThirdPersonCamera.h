#pragma once
// The follow camera: orbits `target` at `distance`, looking at a point `height` above it. "Mouse X"
// turns the yaw and "Mouse Y" the pitch (degrees per unit of axis); while lockCamera is set the
// input is ignored and the orbit holds, though the camera still follows. Moves in the late frame,
// easing toward its place at followSpeed (0 snaps); the first late frame snaps.
//
// Solid geometry between the point it looks at and its place pulls it in at once, in front of what
// is in the way (a sphere of collisionRadius cast along the arm; the target's own colliders do not
// count); it eases back out at followSpeed once the way is clear. Pulled in closer than
// CloseDistance it rises over the target's head, by up to RiseHeight, and turns from looking at the
// head toward the orbit's own pitch, so it looks ahead over the head. A radius of 0 turns this off.
#include <cstdint>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class ThirdPersonCamera : public Component {
public:
    static constexpr float CloseDistance = 1.0f;
    static constexpr float RiseHeight = 0.75f;
    static constexpr float MinLookAhead = 0.5f;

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
    float collisionRadius = 0.25f;  // less than a character's radius, so a wall it leans on stays ahead

    void SetLockCamera(bool value) { lockCamera = value; }
    void SetTarget(SceneNode* node) { target = node; }
    // Where the camera wants to be for the current orbit.
    Vector3 DesiredPosition() const;
    // The point it looks at, `height` above the target.
    Vector3 LookPoint() const { return Pivot(); }
    uint64_t ActivationStamp() const { return _stamp; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<ThirdPersonCamera>& type);

private:
    Vector3 Pivot() const;
    // Where the camera goes for the eased orbit position, kept clear of geometry; t eases it out.
    Vector3 KeptClear(const Vector3& pivot, const Vector3& eased, float t);
    // How far a sphere of collisionRadius gets from `from` along the unit direction, up to length.
    float ClearWay(const Vector3& from, const Vector3& direction, float length) const;
    uint64_t _stamp = 0;
    bool _placed = false;
    Vector3 _eased;      // the orbit position eased toward, before geometry pulls it in
    float _reach = 0.0f;  // the length of arm in use
    bool _pulledIn = false;  // geometry held the arm shorter than the orbit's
};
