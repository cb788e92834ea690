/*
 * Fits an orthographic view along the light round the frame's shadow casters and renders their
 * depth into a square texture for a shader to compare against. Reset and the AddCaster calls come
 * first, since the bounds they gather make the matrix used for both drawing and lookup.
 * BeginStill, when wanted, then fills a second depth texture, which Begin copies into the main one
 * before the caller draws over it. End hands the framebuffer and viewport back. The second texture
 * carries over between frames.
 */
#include "app/desktop/ShadowMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/desktop/GlProgram.h"
#include "platform/base/Log.h"
#include "platform/math/Quaternion.h"

namespace {
// The shape meshes' vertex layout: position at 0, the instance's model columns at 3 to 6.
const char* const DepthVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

const char* const DepthFragmentSource = R"(#version 330 core
void main() {}
)";

// Past the casters, so that floors under them and walls behind them still fall inside the view.
constexpr float DepthMargin = 30.0f;
// Round the casters' edges, so that a shadow's soft edge stays inside the map.
constexpr float Pad = 0.25f;
}  // namespace

ShadowMap::~ShadowMap() {
    for (GLuint framebuffer : {_framebuffer, _stillFramebuffer})
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    for (GLuint depth : {_depth, _stillDepth})
        if (depth) glDeleteTextures(1, &depth);
    if (_program) glDeleteProgram(_program);
}

bool ShadowMap::Target(GLuint& framebuffer, GLuint& depth) {
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Size, Size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Outside the map nothing is in the light's way (WebGL 2 has no border: the map's edge stands in).
#ifdef __EMSCRIPTEN__
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
#endif
    // With compare on, a lookup returns how far the nearby texels pass the test instead of a
    // depth, so linear filtering blends results and softens the shadow's edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // There is no colour attachment, and desktop OpenGL 3.3 reports the framebuffer incomplete
    // unless both buffers are set to none.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Debug::LogError("renderer: the shadow map's framebuffer is incomplete");
    return complete;
}

bool ShadowMap::Init() {
    std::string error;
    _program = BuildGlProgram(DepthVertexSource, DepthFragmentSource, error);
    if (!_program) {
        Debug::LogError("renderer: the shadow depth shader does not build: " + error);
        return false;
    }
    _uLightViewProjection = glGetUniformLocation(_program, "uLightViewProjection");
    // Stops at the first failure; names already generated stay in the members, where the
    // destructor deletes them.
    return Target(_framebuffer, _depth) && Target(_stillFramebuffer, _stillDepth) && glGetError() == GL_NO_ERROR;
}

void ShadowMap::Reset(const Vector3& direction) {
    // Any up that is not along the light will do; straight down takes the z axis.
    const Vector3 up = std::fabs(direction.y) > 0.99f ? Vector3::Forward() : Vector3::Up();
    // The view turns but stays at the world's origin, so the bounds are measured along the light's
    // own axes. _min and _max keep their old values until the first corner replaces them.
    _view = Matrix4x4::View(Vector3::Zero(), Quaternion::LookRotation(direction, up));
    _empty = true;
}

void ShadowMap::AddCaster(const Matrix4x4& model, const Vector3& halfExtent) {
    // The bits of corner pick the signs: 5 (binary 101) is +x, -y, +z. A turned box can reach its
    // extremes in the light's view at any of the eight.
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 local((corner & 1 ? 1.0f : -1.0f) * halfExtent.x, (corner & 2 ? 1.0f : -1.0f) * halfExtent.y,
                      (corner & 4 ? 1.0f : -1.0f) * halfExtent.z);
        Vector3 at = _view.MultiplyPoint(model.MultiplyPoint(local));
        if (_empty) {
            _min = _max = at;
            _empty = false;
        }
        _min = Vector3(std::min(_min.x, at.x), std::min(_min.y, at.y), std::min(_min.z, at.z));
        _max = Vector3(std::max(_max.x, at.x), std::max(_max.y, at.y), std::max(_max.z, at.z));
    }
}

// Casters spanning 20 by 10 metres give (20 + 0.5) / 1024, about 0.02 metres.
float ShadowMap::TexelSize() const { return (std::max(_max.x - _min.x, _max.y - _min.y) + 2.0f * Pad) / Size; }

// Casters from 5 to 12 along the light give planes at 4 and 42. A caster that widens the bounds
// changes this matrix, so take it only once all are added.
Matrix4x4 ShadowMap::LightViewProjection() const {
    return Matrix4x4::Orthographic(_min.x - Pad, _max.x + Pad, _min.y - Pad, _max.y + Pad, _min.z - 1.0f,
                                   _max.z + DepthMargin) *
           _view;
}

Matrix4x4 ShadowMap::TextureMatrix() const {
    // Maps clip space from -1..1 to 0..1: -1 becomes 0 and 0 becomes 0.5.
    Matrix4x4 bias = Matrix4x4::TRS(Vector3(0.5f, 0.5f, 0.5f), Quaternion::Identity(), Vector3(0.5f, 0.5f, 0.5f));
    return bias * LightViewProjection();
}

void ShadowMap::UseProgram() {
    glViewport(0, 0, Size, Size);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Pushed back by its slope so a lit face does not shadow itself in stripes.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    glUseProgram(_program);
    const Matrix4x4 lightViewProjection = LightViewProjection();
    glUniformMatrix4fv(_uLightViewProjection, 1, GL_FALSE, lightViewProjection.Data());
}

void ShadowMap::BeginStill() {
    glBindFramebuffer(GL_FRAMEBUFFER, _stillFramebuffer);
    // glClear obeys the depth mask, so the mask has to be on first.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // From now on Begin copies this layer. Its depths belong to the matrix in use now, so it must
    // be redrawn when the bounds or direction change, even if its casters did not move.
    _stillKept = true;
    UseProgram();
}

void ShadowMap::Begin() {
    glDepthMask(GL_TRUE);
    if (_stillKept) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
        // The copy overwrites the whole target, so no clear is needed. A depth blit demands
        // GL_NEAREST and matching formats, which Target gives both textures.
        glBlitFramebuffer(0, 0, Size, Size, 0, 0, Size, Size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (!_stillKept) glClear(GL_DEPTH_BUFFER_BIT);
    UseProgram();
}

// The caller names the framebuffer to return to, since Begin does not record it. The program and
// face culling stay as the caster drawing left them.
void ShadowMap::End(GLint framebuffer, int width, int height) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(0, 0, width, height);
}
