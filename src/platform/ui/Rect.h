#pragma once
// An axis-aligned rectangle in reference-resolution pixels, origin bottom-left, y up.
#include "platform/math/Vector2.h"

struct Rect {
    float x = 0.0f;       // left edge
    float y = 0.0f;       // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Left and bottom edges inside, right and top edges outside, so neighbours never both contain a point.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
    }
    constexpr bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};
