#pragma once
// An input axis interned by Input::Axis(name): an index into that Input's table, valid for it alone.
// Per-frame readers hold one of these instead of the axis name.
struct AxisId {
    int index = -1;

    bool Valid() const { return index >= 0; }
    friend bool operator==(AxisId a, AxisId b) = default;
};
