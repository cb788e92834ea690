/*
 * Each frame walks the scene root and then the persistent root, turns what is visible into a flat
 * list of matrix, colour and texture, and draws that list with one shared unit quad. Init has to
 * succeed, with a GL context current, before Draw is called, since Draw uses the program and
 * buffers unchecked. Sprites are drawn in the order of the walk, parents before children, with no
 * sorting by distance.
 */
#include "app/desktop/WorldSprites.h"

#include "app/desktop/GlProgram.h"
#include "platform/engine/Engine.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
const char* const SpriteVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uMatrix;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

const char* const SpriteFragmentSource = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = uColor * texture(uTexture, vUv); }
)";

// Seen from ahead of the node (looking back along -forward), its right is local -x: u runs that
// way so the picture is not mirrored. v = 0 is the image's bottom row once uploaded.
const float Quad[] = {
    0.5f, -0.5f, 0.0f, 0.0f,   -0.5f, -0.5f, 1.0f, 0.0f,  -0.5f, 0.5f, 1.0f, 1.0f,
    0.5f, -0.5f, 0.0f, 0.0f,   -0.5f, 0.5f, 1.0f, 1.0f,   0.5f, 0.5f, 0.0f, 1.0f,
};
}  // namespace

// Zero ids are skipped, so an object whose Init never ran makes no GL call here; otherwise the
// context must still be current.
WorldSprites::~WorldSprites() {
    if (_buffer) glDeleteBuffers(1, &_buffer);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

bool WorldSprites::Init() {
    std::string error;
    _program = BuildGlProgram(SpriteVertexSource, SpriteFragmentSource, error);
    if (!_program) {
        Debug::LogError("renderer: the sprite shader does not build: " + error);
        return false;
    }
    _uMatrix = glGetUniformLocation(_program, "uMatrix");
    _uColor = glGetUniformLocation(_program, "uColor");
    _uTexture = glGetUniformLocation(_program, "uTexture");
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Quad), Quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each vertex is four floats, 16 bytes: the position at byte 0 and the uv at byte 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), GlBufferOffset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), GlBufferOffset(2 * sizeof(float)));
    glBindVertexArray(0);
    return glGetError() == GL_NO_ERROR;
}

void WorldSprites::Gather(const SceneNode& node, const TextureSource& texture) {
    // An inactive node ends the walk for its whole subtree.
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get());
        if (!sprite || !sprite->IsActiveAndEnabled() || !sprite->GetSprite() || sprite->GetColor().a <= 0.0f) continue;
        GLuint id = texture(sprite->GetSprite()->Id());
        if (!id) continue;
        Vector3 scale = node.LossyScale();
        // The quad is one unit wide, so a size of 2 under a node scale of 3 draws 6 units.
        scale.x *= sprite->size.x;
        scale.y *= sprite->size.y;
        const Color& c = sprite->GetColor();
        _items.push_back({Matrix4x4::TRS(node.Position(), node.Rotation(), scale), {c.r, c.g, c.b, c.a}, id});
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Gather(*node.Child(i), texture);
}

void WorldSprites::Draw(Engine& engine, const Matrix4x4& viewProjection, const TextureSource& texture) {
    _items.clear();
    for (SceneNode* root : {engine.Scenes().SceneRoot(), engine.Scenes().PersistentRoot()}) {
        if (root) Gather(*root, texture);
    }
    // Set before the early return, so an empty frame reports 0 and not the last count.
    _drawn = static_cast<int>(_items.size());
    if (_items.empty()) return;
    glUseProgram(_program);
    glBindVertexArray(_vao);
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With depth writes off, a sprite's transparent parts do not hide what is drawn behind it
    // later.
    glDepthMask(GL_FALSE);
    for (const Item& item : _items) {
        Matrix4x4 matrix = viewProjection * item.model;
        glUniformMatrix4fv(_uMatrix, 1, GL_FALSE, matrix.Data());
        glUniform4fv(_uColor, 1, item.color);
        glBindTexture(GL_TEXTURE_2D, item.texture);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    // Depth writes must come back on, or the next clear of the depth buffer would do nothing.
    // Depth testing stays on and culling stays off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
}
