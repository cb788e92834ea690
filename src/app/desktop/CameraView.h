#pragma once
// Where the world is seen from this frame. FromScene is the one place that picks the camera, so a
// better choice (the live virtual camera) replaces it in one spot: Renderer::SetCameraSource.
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class Engine;

struct CameraView {
    Vector3 position{0, 1, -10};
    Quaternion rotation = Quaternion::Identity();
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};

    // The first active node named "Main Camera", else the first active component of the type
    // "Camera", else a view from behind the origin.
    static CameraView FromScene(Engine& engine);
};
