/*
 * Keeps lists of enrolled rigs and cameras, picks one live rig from them and copies its pose and
 * field of view to the cameras that follow. The choice is made afresh on each query from
 * priorities and activation stamps, so no cached winner can go stale. The static queries only look
 * the service up, while Of adds it when absent.
 */
#include "platform/kit/CameraBrain.h"

#include <algorithm>

#include "platform/kit/Camera.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneNode.h"

CameraBrain& CameraBrain::Of(Runtime& runtime) {
    if (CameraBrain* brain = runtime.Service<CameraBrain>()) return *brain;
    return runtime.AddService(std::make_unique<CameraBrain>());
}

Component* CameraBrain::LiveCamera(Runtime& runtime) {
    CameraBrain* brain = runtime.Service<CameraBrain>();
    return brain ? brain->Live() : nullptr;
}

VirtualCamera* CameraBrain::LiveVirtualCamera(Runtime& runtime) {
    CameraBrain* brain = runtime.Service<CameraBrain>();
    return brain ? brain->LiveVirtual() : nullptr;
}

// Only the two rig types carry a field of view here; no brain or no live rig gives the fallback.
float CameraBrain::LiveFieldOfView(Runtime& runtime, float fallback) {
    Component* live = LiveCamera(runtime);
    if (auto* rig = Component::As<VirtualCamera>(live)) return rig->fieldOfView;
    if (auto* follow = Component::As<ThirdPersonCamera>(live)) return follow->fieldOfView;
    return fallback;
}

// With A at priority 10 and stamp 3, B at 10 and stamp 5, and C at 5 and stamp 9, B wins: the
// stamp counts only between equal priorities.
VirtualCamera* CameraBrain::LiveVirtual() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : _virtualCameras) {
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

Component* CameraBrain::Live() const {
    if (VirtualCamera* rig = LiveVirtual()) return rig;
    ThirdPersonCamera* latest = nullptr;
    for (ThirdPersonCamera* camera : _followCameras) {
        if (!latest || camera->ActivationStamp() > latest->ActivationStamp()) latest = camera;
    }
    return latest;
}

void CameraBrain::Update() {
    Component* live = Live();
    if (!live) return;
    Runtime* runtime = live->Node().GetRuntime();
    float fov = runtime ? LiveFieldOfView(*runtime) : 60.0f;
    // A copy is walked so that a change to the list during the loop cannot invalidate the
    // iteration.
    auto cameras = _cameras;
    for (Camera* camera : cameras) {
        // A camera on the live rig's own node already has its pose and is left alone, field of
        // view included.
        if (!camera->followLiveCamera || &camera->Node() == &live->Node()) continue;
        camera->Node().SetPosition(live->Node().Position());
        camera->Node().SetRotation(live->Node().Rotation());
        camera->fieldOfView = fov;
    }
}

// Adding a rig again keeps a single entry but still hands out a new stamp. Both rig overloads draw
// from the same counter.
uint64_t CameraBrain::Add(VirtualCamera* camera) {
    if (std::find(_virtualCameras.begin(), _virtualCameras.end(), camera) == _virtualCameras.end()) {
        _virtualCameras.push_back(camera);
    }
    return _nextStamp++;
}

uint64_t CameraBrain::Add(ThirdPersonCamera* camera) {
    if (std::find(_followCameras.begin(), _followCameras.end(), camera) == _followCameras.end()) {
        _followCameras.push_back(camera);
    }
    return _nextStamp++;
}

void CameraBrain::Add(Camera* camera) {
    if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) _cameras.push_back(camera);
}

void CameraBrain::Remove(VirtualCamera* camera) { std::erase(_virtualCameras, camera); }
void CameraBrain::Remove(ThirdPersonCamera* camera) { std::erase(_followCameras, camera); }
void CameraBrain::Remove(Camera* camera) { std::erase(_cameras, camera); }
