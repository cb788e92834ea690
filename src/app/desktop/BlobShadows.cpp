/*
 * Gathers discs in a CPU list and draws them all with one instanced call. The vertex shader makes
 * each square's four corners from gl_VertexID, so the only buffer holds one Blob per instance.
 * Init has to succeed before Draw. Draw leaves the list as it is, so blobs are drawn again until
 * Clear is called.
 */
#include "app/desktop/BlobShadows.h"

#include <cstddef>
#include <string>

#include "app/desktop/GlProgram.h"
#include "platform/base/Log.h"

namespace {
// A flat square per blob, lifted a little off the floor so the two never fight over depth.
const char* const ShadowVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aCentre;
layout(location = 1) in float aRadius;
layout(location = 2) in float aStrength;
uniform mat4 uViewProjection;
out vec2 vAcross;
out float vStrength;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vAcross = corner;
    vStrength = aStrength;
    vec3 world = aCentre + vec3(corner.x * aRadius, 0.07, corner.y * aRadius);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Strength is full out to 0.2 of the radius, half at 0.6 and zero from 1.0 on. The square's
// corners lie at about 1.41, so they stay invisible and the blob looks round.
const char* const ShadowFragmentSource = R"(#version 330 core
in vec2 vAcross;
in float vStrength;
uniform vec3 uColor;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.2, 1.0, length(vAcross));
    fragColor = vec4(uColor, vStrength * fade);
}
)";
}  // namespace

BlobShadows::~BlobShadows() {
    // Zero means Init never made that object, so destruction after a failed or skipped Init
    // deletes only what exists.
    if (_instances) glDeleteBuffers(1, &_instances);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

bool BlobShadows::Init() {
    std::string error;
    _program = BuildGlProgram(ShadowVertexSource, ShadowFragmentSource, error);
    if (!_program) {
        Debug::LogError("renderer: the shadow shader does not build: " + error);
        return false;
    }
    _uViewProjection = glGetUniformLocation(_program, "uViewProjection");
    _uColor = glGetUniformLocation(_program, "uColor");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_instances);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Divisor 1 moves an attribute on once per blob, so all four corners share the same values.
    // Stride and offsets come from Blob itself; the locations and sizes must match the shader's
    // inputs.
    auto instanced = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Blob), GlBufferOffset(offset));
        glVertexAttribDivisor(location, 1);
    };
    instanced(0, 3, offsetof(Blob, centre));
    instanced(1, 1, offsetof(Blob, radius));
    instanced(2, 1, offsetof(Blob, strength));
    glBindVertexArray(0);
    // glGetError also returns errors left by earlier GL calls, so one of those makes Init fail
    // too.
    return glGetError() == GL_NO_ERROR;
}

void BlobShadows::Add(const Vector3& ground, float radius, float strength) {
    _blobs.push_back({{ground.x, ground.y, ground.z}, radius, strength});
}

void BlobShadows::Draw(const Matrix4x4& viewProjection) {
    if (_blobs.empty()) return;
    glUseProgram(_program);
    glUniformMatrix4fv(_uViewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3fv(_uColor, 1, _color);
    glBindVertexArray(_vao);
    // The vertex array does not record this binding, and glBufferData writes to whichever buffer
    // is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Storage is specified anew on each draw at the list's current size, so the number of blobs
    // needs no fixed limit.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_blobs.size() * sizeof(Blob)), _blobs.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, overlapping discs blend instead of hiding one another. The mask is
    // restored after the draw; blending stays on and culling off.
    glDepthMask(GL_FALSE);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(_blobs.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}
