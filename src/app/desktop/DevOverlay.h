#pragma once
// The F1 developer overlay (Dear ImGui): the scene tree with components and active flags, the
// menus showing in each of the three menu registries, the saved store, the last log lines and the frame time. Reads the engine only.
#include <SDL.h>

class Engine;
class SceneNode;

class DevOverlay {
public:
    DevOverlay() = default;
    ~DevOverlay();
    DevOverlay(const DevOverlay&) = delete;
    DevOverlay& operator=(const DevOverlay&) = delete;

    // Needs the window's current GL context.
    bool Init(SDL_Window* window, void* glContext);
    void Toggle() { _visible = !_visible; }
    bool Visible() const { return _visible; }
    // True when the overlay takes the event (it is open and the pointer or keyboard is over it).
    bool HandleEvent(const SDL_Event& event);
    // Draws over the bound framebuffer; frameSeconds is the measured time of the last frame.
    void Draw(Engine& engine, double frameSeconds);

private:
    void SceneTree(const SceneNode& node);
    void Menus();

    bool _ready = false;
    bool _visible = false;
    double _smoothedFrame = 0;
};
