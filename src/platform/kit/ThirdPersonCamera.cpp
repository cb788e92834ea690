#include "platform/kit/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/base/Input.h"
#include "platform/content/FieldCodec.h"
#include "platform/kit/CameraBrain.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCast.h"
#include "platform/scene/Runtime.h"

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
    _stamp = CameraBrain::Of(GetRuntime()).Add(this);
    _placed = false;
}

void ThirdPersonCamera::OnDisabled() {
    if (CameraBrain* brain = GetRuntime().Service<CameraBrain>()) brain->Remove(this);
}

void ThirdPersonCamera::OnLateFrame() {
    if (!target) return;
    float dt = GetRuntime().GetClock().DeltaTime();
    if (!lockCamera) {
        Input& input = GetRuntime().GetInput();
        yaw = Mathf::Repeat(yaw + input.GetAxis(Input::MouseX) * xSensitivity, 360.0f);
        pitch = Mathf::Clamp(pitch - input.GetAxis(Input::MouseY) * ySensitivity, minPitch, maxPitch);
    }
    Vector3 desired = DesiredPosition();
    float t = 1.0f;
    if (_placed && followSpeed > 0.0f) t = 1.0f - std::exp(-followSpeed * dt);
    _eased = _placed ? Vector3::Lerp(_eased, desired, t) : desired;
    Vector3 pivot = Pivot();
    Vector3 position = KeptClear(pivot, _eased, t);
    _placed = true;
    Node().SetPosition(position);
    // It looks at the pivot, but always along the orbit's heading (the stick's frame) and from at
    // least a little behind, so that pulled in or risen it neither swings round nor stares down.
    Vector3 look = pivot - position;
    Vector3 heading = pivot - _eased;
    heading.y = 0;
    heading = heading.Normalized();
    float flat = std::sqrt(look.x * look.x + look.z * look.z);
    if (heading != Vector3::Zero()) look = heading * std::max(flat, MinLookAhead) + Vector3::Up() * look.y;
    // Pulled in close (a bookcase in a corner behind) it sees over the head along the orbit's own
    // pitch rather than down onto the head, more and more as it comes in.
    float close = std::min(distance, CloseDistance);
    if (close > 0.0f && _reach < close && look.SqrMagnitude() > 1e-8f) {
        Vector3 along = (pivot - _eased).Normalized();
        float in = _reach / close;
        if (along != Vector3::Zero()) look = Vector3::Lerp(look.Normalized(), along, 1.0f - in * in);
    }
    if (look.SqrMagnitude() > 1e-8f) Node().SetRotation(Quaternion::LookRotation(look));
}

float ThirdPersonCamera::ClearWay(const Vector3& from, const Vector3& direction, float length) const {
    RaycastHit hit;
    if (!ShapeCast::Sphere(PhysicsWorld::Of(GetRuntime()), from, collisionRadius, direction, length, hit, target.Get()))
        return length;
    return hit.distance;
}

Vector3 ThirdPersonCamera::KeptClear(const Vector3& pivot, const Vector3& eased, float t) {
    Vector3 arm = eased - pivot;
    float length = arm.Magnitude();
    if (!(collisionRadius > 0.0f) || length < 1e-4f) {
        _reach = length;
        return eased;
    }
    Vector3 way = arm / length;
    float free = ClearWay(pivot, way, length);
    // In at once; out again at the follow speed, once pulled in.
    bool easeOut = _placed && _pulledIn && free > _reach;
    _reach = easeOut ? std::min(free, _reach + (free - _reach) * t) : free;
    _pulledIn = _reach < length - 1e-4f;
    Vector3 position = pivot + way * _reach;
    float close = std::min(length, CloseDistance);
    if (_reach >= close) return position;
    // Pulled in this close it would look from inside the target's head: it rises over it instead,
    // the closer the higher, as far as nothing overhead stops it.
    return position + Vector3::Up() * ClearWay(position, Vector3::Up(), RiseHeight * (1.0f - _reach / close));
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
        .Field("collisionRadius", &ThirdPersonCamera::collisionRadius)
        .Op("SetLockCamera", &ThirdPersonCamera::SetLockCamera)
        .Op("SetTarget", &ThirdPersonCamera::SetTarget);
}
