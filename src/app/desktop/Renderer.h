#pragma once
// Draws the 3D world with OpenGL 3.3 core: every active, enabled ShapeRenderer in the running scenes,
// lit by one directional light, seen from the camera the camera source picks. Needs a current GL
// context from Init to destruction. Reads the scene only.
#include <array>
#include <functional>

#include "app/desktop/CameraView.h"
#include "app/desktop/GlHeaders.h"
#include "platform/math/Matrix4x4.h"

class Engine;
class SceneNode;

class Renderer {
public:
    using CameraSource = std::function<CameraView(Engine&)>;

    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shader and uploads the shape meshes. False (with one log line) on failure.
    bool Init();
    void SetCameraSource(CameraSource source) { _cameraSource = std::move(source); }
    // Clears and draws into the bound framebuffer at the given pixel size.
    void Render(Engine& engine, int width, int height);
    int ShapesDrawn() const { return _shapesDrawn; }

private:
    static constexpr int ShapeCount = 5;
    struct Mesh {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    void DrawTree(const SceneNode& node, bool transparentPass);

    CameraSource _cameraSource = CameraView::FromScene;
    GLuint _program = 0;
    GLint _uModel = -1, _uViewProjection = -1, _uColor = -1, _uLight = -1;
    std::array<Mesh, ShapeCount> _meshes{};
    int _shapesDrawn = 0;
};
