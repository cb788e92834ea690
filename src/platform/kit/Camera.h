#pragma once
// The view a front-end renders from: its node's pose and these lens settings. While
// followLiveCamera is set, the CameraBrain moves it to the live rig every frame and takes the rig's
// field of view.
#include "platform/reflect/Registry.h"
#include "platform/scene/Component.h"

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool followLiveCamera = true;

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<Camera>& type);
};
