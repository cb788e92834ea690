#pragma once
// Input axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y") and the pointer, fed by a front-end or
// by on-screen widgets and read by the game.
//
// Axis names are interned: `Axis(name)` gives the id once, and reads and writes by id touch no
// string. The four standard axes have fixed ids. An axis nobody has set reads 0.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/AxisId.h"
#include "platform/math/Vector2.h"

class Input {
public:
    static constexpr AxisId Horizontal{0};
    static constexpr AxisId Vertical{1};
    static constexpr AxisId MouseX{2};
    static constexpr AxisId MouseY{3};

    Input();

    // The id of the axis so named, made on first use.
    AxisId Axis(std::string_view name);
    // Interns the name into `remembered` on first use, for readers that hold an authored name.
    AxisId Axis(std::string_view name, AxisId& remembered) {
        if (!remembered.Valid()) remembered = Axis(name);
        return remembered;
    }
    const std::string& AxisName(AxisId axis) const;

    float GetAxis(AxisId axis) const;
    void SetAxis(AxisId axis, float value);
    float GetAxis(std::string_view name) const;
    void SetAxis(std::string_view name, float value) { SetAxis(Axis(name), value); }

    // Pointer position in screen pixels, and the screen size (for widgets working in screen space).
    const Vector2& PointerPosition() const { return _pointer; }
    void SetPointerPosition(const Vector2& position) { _pointer = position; }
    const Vector2& ScreenSize() const { return _screen; }
    void SetScreenSize(const Vector2& size) { _screen = size; }

private:
    int Find(std::string_view name) const;

    std::vector<std::string> _axisNames;
    std::vector<float> _axisValues;
    Vector2 _pointer{0, 0};
    Vector2 _screen{1280, 720};
};
