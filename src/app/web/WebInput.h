#pragma once
// Turns the page's touch, mouse and key events (html5.h) into the engine's input each frame, as
// the desktop's input does SDL's:
//   every finger and the mouse are pointers of their own, handed first to the pointer handler (the
//   widgets), so the joystick, the camera pad and a button can be held at once;
//   a drag that starts on the right half away from any widget → "Mouse X", "Mouse Y"
//   WASD / arrows → "Horizontal", "Vertical"; IJKL → "Mouse X", "Mouse Y"
//   Shift, Space or E, Escape → the Sprint, Action and Back keys, handed to the key handler
// Positions are CSS pixels of the canvas from its bottom-left corner, y up.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "app/desktop/PointerEvent.h"
#include "platform/math/Vector2.h"

class Input;

class WebInput {
public:
    using PointerHandler = std::function<bool(const PointerEvent&)>;
    using KeyHandler = std::function<void(DesktopKey key, bool down)>;
    using WheelHandler = std::function<void(const Vector2& position, float amount)>;
    using GestureHandler = std::function<void()>;

    static constexpr float MouseLookScale = 0.1f;  // axis units per pixel of drag, as on the desktop

    // Listens on the canvas (CSS selector) and, for keys, the window.
    void Listen(const char* canvas);
    void SetPointerHandler(PointerHandler handler) { _pointerHandler = std::move(handler); }
    void SetKeyHandler(KeyHandler handler) { _keyHandler = std::move(handler); }
    void SetWheelHandler(WheelHandler handler) { _wheelHandler = std::move(handler); }
    void SetSize(int width, int height);

    // One pointer's event in canvas pixels from the top-left, as the page reports it.
    void Pointer(PointerEvent::Phase phase, float x, float y, long long id);
    void Key(const std::string& code, bool down);
    void Wheel(float amount);
    // Every pointer still down is released (the page lost focus or was hidden).
    void ReleaseAll();

    void Apply(Input& input);
    int PointersDown() const { return static_cast<int>(_down.size()); }

private:
    float KeyAxis(const char* negative, const char* positive, const char* negative2, const char* positive2) const;

    PointerHandler _pointerHandler;
    KeyHandler _keyHandler;
    WheelHandler _wheelHandler;
    std::set<std::string> _keys;
    std::map<DesktopKey, bool> _held;
    std::map<long long, Vector2> _down;  // pointers pressed, at their last position
    int _width = 1280, _height = 720;
    Vector2 _pointer{0, 0};
    std::optional<long long> _lookPointer;
    Vector2 _lookFrom{0, 0};
    Vector2 _lookDelta{0, 0};
    float _written[4] = {0, 0, 0, 0};  // what the keys and the look drag last wrote to each axis
};
