/*
 * Paints a sky behind the scene with a single triangle that needs no vertex data. Init builds the
 * shader program, looks up its uniforms and creates an empty vertex array, and it has to succeed
 * before the first Draw. Draw turns the camera into three ray vectors and its background colour
 * into three sky colours, and the fragment shader blends those by how steeply each pixel's ray
 * climbs or falls.
 */
#include "app/desktop/SkyGradient.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/desktop/GlProgram.h"
#include "platform/base/Log.h"

namespace {
// One triangle that covers the screen; each pixel looks along its own ray.
const char* const SkyVertexSource = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
out vec3 vRay;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vRay = uForward + uRight * corner.x + uUp * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The height is the y of the unit ray, so it is the sine of the elevation: the full zenith colour
// is reached at 0.65, about 40 degrees up, and the full ground colour about 14 degrees down. The
// lower half starts at 85% of the horizon colour, which leaves a visible edge at height 0.
const char* const SkyFragmentSource = R"(#version 330 core
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float height = normalize(vRay).y;
    vec3 sky = mix(uHorizon, uZenith, smoothstep(0.0, 0.65, height));
    vec3 below = mix(uHorizon * 0.85, uGround, smoothstep(0.0, 0.25, -height));
    fragColor = vec4(height >= 0.0 ? sky : below, 1.0);
}
)";

// A share of 0 gives the colour itself and 1 gives the target: 0.2 mixed toward 0.93 by 0.45 is
// about 0.53.
Vector3 Mix(const Color& c, const Vector3& toward, float share) {
    return Vector3(c.r + (toward.x - c.r) * share, c.g + (toward.y - c.g) * share, c.b + (toward.z - c.b) * share);
}
}  // namespace

SkyGradient::~SkyGradient() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

bool SkyGradient::Init() {
    std::string error;
    _program = BuildGlProgram(SkyVertexSource, SkyFragmentSource, error);
    if (!_program) {
        Debug::LogError("renderer: the sky shader does not build: " + error);
        return false;
    }
    _uForward = glGetUniformLocation(_program, "uForward");
    _uRight = glGetUniformLocation(_program, "uRight");
    _uUp = glGetUniformLocation(_program, "uUp");
    _uZenith = glGetUniformLocation(_program, "uZenith");
    _uHorizon = glGetUniformLocation(_program, "uHorizon");
    _uGround = glGetUniformLocation(_program, "uGround");
    // The core profile refuses to draw without a bound vertex array, even when the shader reads no
    // attributes.
    glGenVertexArrays(1, &_vao);
    return glGetError() == GL_NO_ERROR;
}

void SkyGradient::Draw(const CameraView& camera, float aspect) {
    // Half the vertical view angle, given in degrees, becomes the ray's rise at the screen edge:
    // 60 degrees gives 0.577.
    const float up = std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    const Vector3 forward = camera.rotation * Vector3::Forward();
    const Vector3 right = camera.rotation * Vector3::Right() * (up * aspect);
    const Vector3 top = camera.rotation * Vector3::Up() * up;
    // The background colour is the sky's middle; paler toward the horizon, deeper overhead.
    const Vector3 horizon = Mix(camera.background, Vector3(0.93f, 0.95f, 0.97f), 0.45f);
    const Vector3 zenith = Mix(camera.background, Vector3(0.05f, 0.12f, 0.32f), 0.35f);
    const Vector3 ground = Mix(camera.background, Vector3(0.25f, 0.22f, 0.2f), 0.7f);
    // With the depth test and depth writes off, the sky covers the view but leaves the depth
    // buffer alone, so whatever is drawn later lands in front of it. Both are switched on at the
    // end, whatever they were before.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glUseProgram(_program);
    glUniform3f(_uForward, forward.x, forward.y, forward.z);
    glUniform3f(_uRight, right.x, right.y, right.z);
    glUniform3f(_uUp, top.x, top.y, top.z);
    glUniform3f(_uZenith, zenith.x, zenith.y, zenith.z);
    glUniform3f(_uHorizon, horizon.x, horizon.y, horizon.z);
    glUniform3f(_uGround, ground.x, ground.y, ground.z);
    glBindVertexArray(_vao);
    // Vertex numbers 0, 1 and 2 become the corners (-1,-1), (3,-1) and (-1,3), a triangle that
    // contains the whole screen.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}
