#pragma once
// Renders what each shown CameraImage's camera sees into a texture of its own, before the frame is
// drawn, so the widget layer can lay it over the widget. A live image is rendered every frame; a
// still one once when it comes into view, kept until it is hidden. Needs a current GL context from
// Init to destruction.
#include <map>

#include "app/desktop/GlHeaders.h"
#include "app/desktop/Renderer.h"

class CameraImage;
class Engine;
class SceneNode;

class CameraImageTextures {
public:
    CameraImageTextures() = default;
    ~CameraImageTextures();
    CameraImageTextures(const CameraImageTextures&) = delete;
    CameraImageTextures& operator=(const CameraImageTextures&) = delete;

    bool Init() { return _renderer.Init(); }
    void SetSpriteLoader(Renderer::SpriteLoader loader) { _renderer.SetSpriteLoader(std::move(loader)); }
    // frameWidth: the pixel width of the frame about to be drawn, which sets the textures' sharpness.
    void Update(Engine& engine, int frameWidth);
    // The texture to draw over the node, or 0.
    GLuint TextureOf(const SceneNode& node) const;

private:
    struct Target {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
        bool taken = false;
        bool seen = false;
    };
    static void Release(Target& target);
    static bool Resize(Target& target, int width, int height);

    Renderer _renderer;
    std::map<const CameraImage*, Target> _targets;
    std::map<const SceneNode*, GLuint> _byNode;
};
