/*
 * Places its node on an orbit round a target and registers itself with the CameraBrain while
 * enabled. Each late frame OnLateFrame first updates yaw and pitch from input, then eases the node
 * toward DesiredPosition, and last turns it to face the pivot. Without a target the node is left
 * as it is.
 */
#include "platform/kit/ThirdPersonCamera.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/kit/CameraBrain.h"

Vector3 ThirdPersonCamera::Pivot() const {
    SceneNode* node = target.Get();
    return (node ? node->Position() : Node().Position()) + Vector3(0, height, 0);
}

Vector3 ThirdPersonCamera::DesiredPosition() const {
    Quaternion orbit = Quaternion::Euler(pitch, yaw, 0.0f);
    // With yaw and pitch 0 and distance 3.5, the camera sits 3.5 units from the pivot, against the
    // forward axis.
    return Pivot() - orbit * Vector3::Forward() * distance;
}

void ThirdPersonCamera::OnEnabled() {
    _stamp = CameraBrain::Of(GetEngine()).Add(this);
    // Clearing this makes the next late frame snap, so the camera does not glide in from an old
    // place.
    _placed = false;
}

void ThirdPersonCamera::OnDisabled() {
    if (CameraBrain* brain = GetEngine().Service<CameraBrain>()) brain->Remove(this);
}

void ThirdPersonCamera::OnLateFrame() {
    if (!target) return;
    float dt = GetEngine().GetClock().DeltaTime();
    if (!lockCamera) {
        Input& input = GetEngine().GetInput();
        // Yaw wraps round, so 359 plus 3 becomes 2, while pitch is held between its limits. The
        // pitch input is subtracted because positive pitch looks down.
        yaw = Mathf::Repeat(yaw + input.GetAxis(Input::MouseX) * xSensitivity, 360.0f);
        pitch = Mathf::Clamp(pitch - input.GetAxis(Input::MouseY) * ySensitivity, minPitch, maxPitch);
    }
    Vector3 desired = DesiredPosition();
    Vector3 position = desired;
    if (_placed && followSpeed > 0.0f) {
        // The exponential makes easing independent of frame rate: at speed 10, one step of 0.1 s
        // covers about 63% of the gap, and so do two steps of 0.05 s.
        float t = 1.0f - std::exp(-followSpeed * dt);
        position = Vector3::Lerp(Node().Position(), desired, t);
    }
    _placed = true;
    Node().SetPosition(position);
    // Looking from the eased position, not the desired one, keeps the pivot centred while the
    // camera catches up.
    Vector3 look = Pivot() - position;
    // When the camera is on the pivot there is no direction to look in, so the old rotation stays.
    if (look.SqrMagnitude() > 1e-8f) Node().SetRotation(Quaternion::LookRotation(look));
}

void ThirdPersonCamera::Describe(TypeBuilder<ThirdPersonCamera>& type) {
    type.Field("target", &ThirdPersonCamera::target)
        .Field("distance", &ThirdPersonCamera::distance)
        .Field("height", &ThirdPersonCamera::height)
        .Field("yaw", &ThirdPersonCamera::yaw)
        .Field("pitch", &ThirdPersonCamera::pitch)
        .Field("xSensitivity", &ThirdPersonCamera::xSensitivity)
        .Field("ySensitivity", &ThirdPersonCamera::ySensitivity)
        .Field("minPitch", &ThirdPersonCamera::minPitch)
        .Field("maxPitch", &ThirdPersonCamera::maxPitch)
        .Field("followSpeed", &ThirdPersonCamera::followSpeed)
        .Field("lockCamera", &ThirdPersonCamera::lockCamera)
        .Field("fieldOfView", &ThirdPersonCamera::fieldOfView)
        .Op("SetLockCamera", &ThirdPersonCamera::SetLockCamera)
        .Op("SetTarget", &ThirdPersonCamera::SetTarget);
}
