#pragma once
// Draws every active SpriteRenderer in the running scenes as a textured, unlit quad, blended over
// the shapes already drawn (depth tested, not depth written) and seen from both sides. Textures
// come from the caller, so the world renderer keeps one cache for shapes and sprites.
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/GlHeaders.h"
#include "platform/math/Matrix4x4.h"

class Engine;
class SceneNode;

class WorldSprites {
public:
    using TextureSource = std::function<GLuint(const std::string& spriteId)>;

    WorldSprites() = default;
    ~WorldSprites();
    WorldSprites(const WorldSprites&) = delete;
    WorldSprites& operator=(const WorldSprites&) = delete;

    bool Init();
    void Draw(Engine& engine, const Matrix4x4& viewProjection, const TextureSource& texture);
    int Drawn() const { return _drawn; }

private:
    struct Item {
        Matrix4x4 model;
        float color[4];
        GLuint texture;
    };
    void Gather(const SceneNode& node, const TextureSource& texture);

    GLuint _program = 0, _vao = 0, _buffer = 0;
    GLint _uMatrix = -1, _uColor = -1, _uTexture = -1;
    std::vector<Item> _items;
    int _drawn = 0;
};
