#pragma once
// Chooses the live camera rig and puts every following Camera at it (an engine service added on
// first use; its Update runs after every late frame, so rigs have settled).
//
// The live rig is the active VirtualCamera with the highest priority (a tie goes to the one that
// became active last), else the active ThirdPersonCamera that became active last, else none.
#include <cstdint>
#include <vector>

#include "platform/scene/EngineService.h"

class Camera;
class Component;
class Runtime;
class ThirdPersonCamera;
class VirtualCamera;

class CameraBrain : public EngineService {
public:
    static CameraBrain& Of(Runtime& runtime);

    static Component* LiveCamera(Runtime& runtime);
    static VirtualCamera* LiveVirtualCamera(Runtime& runtime);
    // Field of view of the live rig, or fallback when there is none.
    static float LiveFieldOfView(Runtime& runtime, float fallback = 60.0f);

    void Update() override;

    // Registration by the components themselves; the stamp orders activations.
    uint64_t Add(VirtualCamera* camera);
    uint64_t Add(ThirdPersonCamera* camera);
    void Add(Camera* camera);
    void Remove(VirtualCamera* camera);
    void Remove(ThirdPersonCamera* camera);
    void Remove(Camera* camera);

private:
    Component* Live() const;
    VirtualCamera* LiveVirtual() const;

    std::vector<VirtualCamera*> _virtualCameras;
    std::vector<ThirdPersonCamera*> _followCameras;
    std::vector<Camera*> _cameras;
    uint64_t _nextStamp = 1;
};
