#pragma once
// Input axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and the pointer, fed by a front-end or
// by on-screen widgets and read by the game.
#include <map>
#include <string>

#include "platform/math/Vector2.h"

class Input {
public:
    float GetAxis(const std::string& name) const;
    void SetAxis(const std::string& name, float value) { _axes[name] = value; }
    const std::map<std::string, float>& Axes() const { return _axes; }

    // Pointer position in screen pixels, and the screen size (for widgets working in screen space).
    const Vector2& PointerPosition() const { return _pointer; }
    void SetPointerPosition(const Vector2& position) { _pointer = position; }
    const Vector2& ScreenSize() const { return _screen; }
    void SetScreenSize(const Vector2& size) { _screen = size; }

private:
    std::map<std::string, float> _axes;
    Vector2 _pointer{0, 0};
    Vector2 _screen{1280, 720};
};
