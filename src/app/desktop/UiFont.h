#pragma once
// One TrueType font, shaped with HarfBuzz (kerning, ligatures, any script the font covers) and
// rasterised with FreeType at one baked size into an atlas as glyphs are first used, then placed as
// glyph quads at any size. The atlas is white with the coverage in alpha, so text is tinted like any
// other quad. Code points the font lacks are drawn as '?'.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class UiFont {
public:
    static constexpr const char* DefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr float BakedPixels = 48.0f;
    static constexpr int AtlasSize = 1024;

    struct Glyph {
        float x0, y0, x1, y1;  // where it sits, pixels of the requested size, y up from the baseline
        float u0, v0, u1, v1;  // atlas coordinates, v from the top
    };

    UiFont();
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    // False (with one log line) when the file cannot be read or is not a font; text is then skipped.
    bool Load(const std::string& file);
    bool Loaded() const;
    // Glyphs are added as text is laid out; the version changes whenever the pixels do.
    const std::vector<uint8_t>& AtlasRgba() const { return _atlas; }
    int AtlasVersion() const { return _atlasVersion; }

    float Ascent(float size) const { return _ascent * size; }
    float Descent(float size) const { return _descent * size; }  // below the baseline, positive
    float LineHeight(float size) const { return _lineHeight * size; }
    float Width(const std::string& line, float size) const;
    // Calls place for every glyph of one line (no line breaks) starting with the pen at x = 0.
    void Layout(const std::string& line, float size, const std::function<void(const Glyph&)>& place) const;

    // The code points of a UTF-8 string; broken bytes read as '?'.
    static std::vector<uint32_t> Decode(const std::string& text);

private:
    struct Shaped {
        uint32_t glyph;
        float x, y, advance;  // baked pixels
    };
    struct Baked {
        bool inAtlas;
        uint16_t x0, y0, x1, y1;  // atlas pixels
        float left, top;          // bearing from the pen, baked pixels (top is up from the baseline)
    };
    struct Faces;
    std::vector<Shaped> Shape(const std::string& line) const;
    const Baked& Bake(uint32_t glyph) const;

    std::unique_ptr<Faces> _faces;
    mutable std::vector<uint8_t> _atlas;  // AtlasSize² RGBA
    mutable std::unordered_map<uint32_t, Baked> _baked;
    mutable int _atlasVersion = 0;
    mutable int _shelfX = 1, _shelfY = 1, _shelfHeight = 0;
    mutable bool _fullLogged = false;
    float _ascent = 0.8f, _descent = 0.2f, _lineHeight = 1.2f;  // per pixel of size
};
