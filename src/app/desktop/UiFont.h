#pragma once
// One TrueType font baked once into an atlas (printable ASCII and Latin-1) with stb_truetype, then
// placed as glyph quads at any size. The atlas is white with the coverage in alpha, so text is
// tinted like any other quad.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"

class UiFont {
public:
    static constexpr const char* DefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr float BakedPixels = 48.0f;
    static constexpr int AtlasSize = 1024;

    struct Glyph {
        float x0, y0, x1, y1;  // where it sits, pixels of the requested size, y up from the baseline
        float u0, v0, u1, v1;  // atlas coordinates, v from the top
    };

    // False (with one log line) when the file cannot be read or is not a font; text is then skipped.
    bool Load(const std::string& file);
    bool Loaded() const { return !_atlas.empty(); }
    const std::vector<uint8_t>& AtlasRgba() const { return _atlas; }

    float Ascent(float size) const { return _ascent * size; }
    float LineHeight(float size) const { return _lineHeight * size; }
    float Width(const std::string& line, float size) const;
    // Calls place for every glyph of one line (no line breaks) starting with the pen at x.
    void Layout(const std::string& line, float size, const std::function<void(const Glyph&)>& place) const;

    // The code points of a UTF-8 string; broken bytes read as '?'.
    static std::vector<uint32_t> Decode(const std::string& text);

private:
    struct Packed {
        uint16_t x0, y0, x1, y1;
        float xoff, yoff, xadvance, xoff2, yoff2;
    };
    const Packed* Find(uint32_t codePoint) const;

    std::vector<uint8_t> _atlas;  // AtlasSize² RGBA
    std::array<Packed, 95> _ascii{};
    std::array<Packed, 96> _latin{};
    float _ascent = 0.8f, _lineHeight = 1.2f;  // per pixel of size
};
