#pragma once
// Turns SDL keyboard, mouse and touch events into the engine's input each frame:
//   WASD / arrows          → "Horizontal", "Vertical" (-1..1)
//   IJKL, or a drag that starts on the right half of the window → "Mouse X", "Mouse Y"
//   Shift, Space or E, Escape → the Sprint, Action and Back keys, handed to the key handler
// Pointer presses, moves and releases (mouse or touch) go first to the pointer handler (the
// widgets); one it takes is not used for looking around. The mouse wheel goes to the wheel handler
// with the pointer's position (notches, positive away from the user). Positions are window pixels from the
// bottom-left corner, y up, like the engine's pointer position.
#include <functional>
#include <map>
#include <optional>

#include <SDL.h>

#include "app/desktop/PointerEvent.h"
#include "platform/math/Vector2.h"

class Input;


class DesktopInput {
public:
    // True when the event was taken (a widget under the pointer).
    using PointerHandler = std::function<bool(const PointerEvent&)>;
    using KeyHandler = std::function<void(DesktopKey key, bool down)>;
    using WheelHandler = std::function<void(const Vector2& position, float amount)>;

    static constexpr float MouseLookScale = 0.1f;  // axis units per pixel of drag

    void SetPointerHandler(PointerHandler handler) { _pointerHandler = std::move(handler); }
    void SetKeyHandler(KeyHandler handler) { _keyHandler = std::move(handler); }
    void SetWheelHandler(WheelHandler handler) { _wheelHandler = std::move(handler); }

    void SetWindowSize(int width, int height);
    void HandleEvent(const SDL_Event& event);
    // Writes this frame's axes and pointer into the engine's input, then starts collecting the next frame.
    void Apply(Input& input);

    bool Held(DesktopKey key) const;
    const std::optional<Vector2>& LastPress() const { return _lastPress; }
    const std::optional<Vector2>& LastRelease() const { return _lastRelease; }

private:
    void Pointer(PointerEvent::Phase phase, float x, float y, long long id);
    void Key(SDL_Keycode key, bool down);
    float KeyAxis(SDL_Keycode negative, SDL_Keycode positive, SDL_Keycode negative2, SDL_Keycode positive2) const;

    PointerHandler _pointerHandler;
    KeyHandler _keyHandler;
    WheelHandler _wheelHandler;
    std::map<SDL_Keycode, bool> _keys;
    std::map<DesktopKey, bool> _held;
    int _width = 1280, _height = 720;
    Vector2 _pointer{0, 0};
    std::optional<Vector2> _lastPress, _lastRelease;
    std::optional<long long> _lookPointer;  // the drag steering the camera
    Vector2 _lookFrom{0, 0};
    Vector2 _lookDelta{0, 0};
};
