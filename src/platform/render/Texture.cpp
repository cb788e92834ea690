/*
 * Turns a pattern name and up to two colours into a square RGBA buffer, worked out afresh on each
 * call to Pixels. Every pixel is first classed as marked or not from the position of its centre,
 * then written in the second or first colour without blending, so edges are hard. An unknown
 * pattern marks nothing and gives the plain first colour.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/reflect/Registry.h"

namespace {
constexpr std::array<const char*, 6> Patterns = {"Solid", "Stripes", "Checks", "Dots", "Cap", "Rings"};

// Clamping comes before the cast, so a channel above 1 gives 255 instead of wrapping; 0.5 gives
// 127.5, rounded to 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

bool Texture::KnownPattern(const std::string& name) {
    return std::find(Patterns.begin(), Patterns.end(), name) != Patterns.end();
}

int Texture::Side() const { return std::clamp(pixels, 1, 1024); }

std::vector<uint8_t> Texture::Pixels() const {
    const int side = Side();
    const Color base = colors.empty() ? Color::White() : colors[0];
    const Color mark = colors.size() > 1 ? colors[1] : Color::White();
    const float repeats = static_cast<float>(std::max(cells, 1));
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Centre of the pixel, 0..1 across, v from the top.
            float u = (x + 0.5f) / side, v = (y + 0.5f) / side;
            float cu = u * repeats, cv = v * repeats;
            bool marked = false;
            if (pattern == "Stripes") {
                // cu is positive, so the cast rounds down. With 4 cells and 64 pixels, x = 16
                // gives cu = 1.03, band 1, the first marked one.
                marked = static_cast<int>(cu) % 2 == 1;
            } else if (pattern == "Checks") {
                marked = (static_cast<int>(cu) + static_cast<int>(cv)) % 2 == 1;
            } else if (pattern == "Dots") {
                float du = cu - std::floor(cu) - 0.5f, dv = cv - std::floor(cv) - 0.5f;
                // A radius of 0.3 of a cell, squared to spare the root.
                marked = du * du + dv * dv < 0.09f;
            } else if (pattern == "Cap") {
                float du = u - 0.5f, dv = v - 0.62f;
                // The upper half of a circle of radius 0.4 whose centre is at v = 0.62, so the
                // dome's top is at v = 0.22. `cells` plays no part here.
                marked = du * du + dv * dv < 0.16f && v < 0.62f;
            } else if (pattern == "Rings") {
                // fabs mirrors the picture about its middle, so one ring becomes two, centred at u
                // = 0.28 and 0.72.
                float du = std::fabs(u - 0.5f) - 0.22f, dv = v - 0.5f;
                float distance = std::sqrt(du * du + dv * dv);
                // The second test draws the bridge. The rings end 0.22 - 0.19 = 0.03 from the
                // middle, so its half-width of 0.04 overlaps both.
                marked = (distance > 0.13f && distance < 0.19f) || (std::fabs(u - 0.5f) < 0.04f && std::fabs(dv) < 0.025f);
            }
            const Color& c = marked ? mark : base;
            uint8_t* p = &rgba[(static_cast<size_t>(y) * side + x) * 4];
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = Byte(c.a);
        }
    }
    return rgba;
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("pattern", &Texture::pattern)
        .Field("colors", &Texture::colors)
        .Field("cells", &Texture::cells)
        .Field("pixels", &Texture::pixels);
}
