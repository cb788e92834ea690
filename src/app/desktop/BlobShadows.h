#pragma once
// Soft round shadows on the ground under characters and what they carry: one see-through disc per
// blob, darkest at its centre, drawn in one instanced call after the opaque shapes (so the floor is
// there to darken) and without writing depth. The discs are ink unless given another colour (the
// dust of running feet is drawn the same way, pale). Needs a current GL context from Init to
// destruction.
#include <vector>

#include "app/desktop/GlHeaders.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

class BlobShadows {
public:
    BlobShadows() = default;
    ~BlobShadows();
    BlobShadows(const BlobShadows&) = delete;
    BlobShadows& operator=(const BlobShadows&) = delete;

    bool Init();
    void SetColor(float r, float g, float b) { _color[0] = r, _color[1] = g, _color[2] = b; }
    void Clear() { _blobs.clear(); }
    // A shadow of `radius` metres on the ground at `ground` (its height is the ground's); `strength`
    // is the darkness at the centre, 0..1.
    void Add(const Vector3& ground, float radius, float strength);
    void Draw(const Matrix4x4& viewProjection);
    int Drawn() const { return static_cast<int>(_blobs.size()); }

private:
    struct Blob {
        float centre[3];
        float radius;
        float strength;
    };
    std::vector<Blob> _blobs;
    GLuint _program = 0, _vao = 0, _instances = 0;
    GLint _uViewProjection = -1, _uColor = -1;
    float _color[3] = {0.05f, 0.04f, 0.06f};
};
