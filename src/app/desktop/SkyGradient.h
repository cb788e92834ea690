#pragma once
// The sky behind the world: a gradient from a pale horizon to a deeper zenith in the camera's
// background hue, and a darker ground below the horizon, drawn over the whole view before anything
// else. Needs a current GL context from Init to destruction.
#include "app/desktop/CameraView.h"
#include "app/desktop/GlHeaders.h"

class SkyGradient {
public:
    SkyGradient() = default;
    ~SkyGradient();
    SkyGradient(const SkyGradient&) = delete;
    SkyGradient& operator=(const SkyGradient&) = delete;

    bool Init();
    void Draw(const CameraView& camera, float aspect);

private:
    GLuint _program = 0, _vao = 0;
    GLint _uForward = -1, _uRight = -1, _uUp = -1, _uZenith = -1, _uHorizon = -1, _uGround = -1;
};
