#include "app/desktop/Renderer.h"

#include <string>

#include "app/desktop/ShapeMesh.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/scene/SceneManager.h"

namespace {
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = transpose(inverse(mat3(uModel))) * aNormal;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

const char* const FragmentSource = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
    fragColor = vec4(uColor.rgb * (0.4 + 0.6 * diffuse), uColor.a);
}
)";

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
    }
    return shader;
}
}  // namespace

Renderer::~Renderer() {
    for (Mesh& mesh : _meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    if (_program) glDeleteProgram(_program);
}

bool Renderer::Init() {
    std::string error;
    GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource, error);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, FragmentSource, error);
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked || !error.empty()) {
        Debug::LogError("renderer: the shape shader does not build: " + error);
        return false;
    }
    _uModel = glGetUniformLocation(_program, "uModel");
    _uViewProjection = glGetUniformLocation(_program, "uViewProjection");
    _uColor = glGetUniformLocation(_program, "uColor");
    _uLight = glGetUniformLocation(_program, "uLight");

    for (int i = 0; i < ShapeCount; ++i) {
        std::vector<ShapeVertex> vertices = ShapeMesh::Build(static_cast<ShapeRenderer::Shape>(i));
        Mesh& mesh = _meshes[i];
        mesh.count = static_cast<GLsizei>(vertices.size());
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ShapeVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                              reinterpret_cast<void*>(offsetof(ShapeVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                              reinterpret_cast<void*>(offsetof(ShapeVertex, normal)));
    }
    glBindVertexArray(0);
    return glGetError() == GL_NO_ERROR;
}

void Renderer::Render(Engine& engine, int width, int height) {
    CameraView camera = _cameraSource(engine);
    glViewport(0, 0, width, height);
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // planes are seen from both sides
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    Matrix4x4 viewProjection = Matrix4x4::Perspective(camera.fieldOfView, aspect, camera.nearPlane, camera.farPlane) *
                               Matrix4x4::View(camera.position, camera.rotation);
    Vector3 light = Vector3(0.3f, -1.0f, 0.45f).Normalized();
    glUseProgram(_program);
    glUniformMatrix4fv(_uViewProjection, 1, GL_FALSE, viewProjection.Data());
    glUniform3f(_uLight, light.x, light.y, light.z);

    _shapesDrawn = 0;
    for (bool transparent : {false, true}) {
        // Transparent shapes after opaque ones, without writing depth, so they do not hide what is behind.
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        for (SceneNode* root : {engine.Scenes().SceneRoot(), engine.Scenes().PersistentRoot()}) {
            if (root) DrawTree(*root, transparent);
        }
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::DrawTree(const SceneNode& node, bool transparentPass) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        auto* shape = dynamic_cast<const ShapeRenderer*>(component.get());
        if (!shape || !shape->IsActiveAndEnabled()) continue;
        const Color& color = shape->GetColor();
        if ((color.a < 1.0f) != transparentPass || color.a <= 0.0f) continue;
        int index = static_cast<int>(shape->GetShape());
        if (index < 0 || index >= ShapeCount) continue;
        Matrix4x4 model = Matrix4x4::TRS(node.Position(), node.Rotation(), node.LossyScale());
        glUniformMatrix4fv(_uModel, 1, GL_FALSE, model.Data());
        glUniform4f(_uColor, color.r, color.g, color.b, color.a);
        glBindVertexArray(_meshes[index].vao);
        glDrawArrays(GL_TRIANGLES, 0, _meshes[index].count);
        ++_shapesDrawn;
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) DrawTree(*node.Child(i), transparentPass);
}
