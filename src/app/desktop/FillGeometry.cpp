#include "app/desktop/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
using Corner = FillGeometry::Corner;

// A point of the area from its shares across (0 left .. 1 right) and up (0 bottom .. 1 top).
Corner At(const Rect& area, float across, float up) {
    return {Vector2(area.x + area.width * across, area.y + area.height * up), Vector2(across, 1 - up)};
}

void Strip(std::vector<Corner>& out, const Rect& area, float x0, float y0, float x1, float y1) {
    Corner a = At(area, x0, y0), b = At(area, x1, y0), c = At(area, x1, y1), d = At(area, x0, y1);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the centre at this angle (counter-clockwise from the right) leaves the square.
Corner OnEdge(const Rect& area, float angle) {
    float x = std::cos(angle), y = std::sin(angle);
    float reach = std::max(std::abs(x), std::abs(y));
    return At(area, 0.5f + 0.5f * x / reach, 0.5f + 0.5f * y / reach);
}
}  // namespace

std::vector<Corner> FillGeometry::Triangles(const Rect& area, Image::FillMethod method, int origin, bool clockwise,
                                            float amount) {
    std::vector<Corner> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || area.width <= 0 || area.height <= 0) return out;
    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == 1) Strip(out, area, 1 - amount, 0, 1, 1);
            else Strip(out, area, 0, 0, amount, 1);
            return out;
        case Image::FillMethod::Vertical:
            if (origin == 1) Strip(out, area, 0, 1 - amount, 1, 1);
            else Strip(out, area, 0, 0, 1, amount);
            return out;
        case Image::FillMethod::Radial360: break;
    }
    constexpr float Pi = std::numbers::pi_v<float>;
    // Bottom, right, top, left: the start side, as an angle from the right, counter-clockwise.
    const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi};
    float start = starts[std::clamp(origin, 0, 3)];
    float sweep = amount * 2 * Pi * (clockwise ? -1.0f : 1.0f);
    // Break the sweep at every square corner it passes, so each triangle's outer edge lies on one side.
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        float corner = Pi / 4 + k * Pi / 2;
        float along = (corner - start) / sweep;
        if (along > 0 && along < 1) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    Corner centre = At(area, 0.5f, 0.5f);
    for (size_t i = 0; i + 1 < angles.size(); ++i) out.insert(out.end(), {centre, OnEdge(area, angles[i]), OnEdge(area, angles[i + 1])});
    return out;
}
