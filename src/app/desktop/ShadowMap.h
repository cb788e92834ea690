#pragma once
// The depth of the scene as the location's light sees it, for cast shadows: an orthographic view
// along the light fitted round the shadow casters, rendered into a depth texture that the shape
// shader compares against (hardware 2×2 compare, sampled 3×3 for soft edges). The renderer draws
// the casters between Begin and End with the depth program. Casters that stay put can be kept in a
// still layer, drawn between BeginStill and Begin only when they change, which Begin copies in
// before the moving casters are drawn over it. Needs a current GL context from Init to destruction.
#include "app/desktop/GlHeaders.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class ShadowMap {
public:
    static constexpr int Size = 1024;  // texels a side

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Init();
    // Starts a frame's bounds for light travelling along `direction`.
    void Reset(const Vector3& direction);
    // Widens the view to hold a caster: the box of `halfExtent` about the origin, placed by `model`.
    void AddCaster(const Matrix4x4& model, const Vector3& halfExtent);
    bool Empty() const { return _empty; }
    // Binds the still layer's target, cleared, and the program; the caller draws the still casters.
    void BeginStill();
    // Binds the depth target, holding the still layer if one is kept (else cleared), and the
    // program; the caller draws the casters and then calls End.
    void Begin();
    void End(GLint framebuffer, int width, int height);

    // World to the map's texture space (x, y in 0..1, z the depth to compare).
    Matrix4x4 TextureMatrix() const;
    GLuint DepthTexture() const { return _depth; }
    GLint LightViewProjectionLocation() const { return _uLightViewProjection; }
    // The width in metres of the widest texel of this frame's map.
    float TexelSize() const;
    // World to the light's clip space, for casters drawn with a program of their own.
    Matrix4x4 LightViewProjection() const;

private:
    static bool Target(GLuint& framebuffer, GLuint& depth);
    void UseProgram();

    GLuint _program = 0, _framebuffer = 0, _depth = 0;
    GLuint _stillFramebuffer = 0, _stillDepth = 0;
    bool _stillKept = false;
    GLint _uLightViewProjection = -1;
    Matrix4x4 _view;
    Vector3 _min, _max;  // the casters' bounds in the light's view
    bool _empty = true;
};
