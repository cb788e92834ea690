#pragma once
// A camera rig that competes for the view by priority (see CameraBrain). With `follow` set it keeps
// followOffset (world axes) from that node; with `lookAt` set it faces that node. Both are applied
// in the late frame.
#include <cstdint>

#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneNode.h"

class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60.0f;
    Ref<SceneNode> follow;
    Ref<SceneNode> lookAt;
    Vector3 followOffset{0.0f, 2.0f, -4.0f};

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    bool IsLive() const;
    uint64_t ActivationStamp() const { return _stamp; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<VirtualCamera>& type);

private:
    uint64_t _stamp = 0;
};
