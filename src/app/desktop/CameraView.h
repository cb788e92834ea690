#pragma once
// Where the world is seen from this frame. The renderer's camera source picks one of these.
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
    bool sky = false;  // a gradient sky instead of the plain background (the game's own camera rig)

    // The first active node named "Main Camera", else the first active component of the type
    // "Camera", else a view from behind the origin.
    static CameraView FromScene(Engine& engine);
    // The live camera rig (CameraBrain: the highest-priority virtual camera, else the follow
    // camera) with its field of view; FromScene when there is none.
    static CameraView FromLiveCamera(Engine& engine);
};
