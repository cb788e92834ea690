// UiFont's placing of shaped glyphs and its UTF-8 reading, shared by the desktop's FreeType font
// and the browser's canvas font (each defines Shape and Bake).
#include "app/desktop/UiFont.h"

// Adds up the pen advances of the shaped line in baked pixels and scales the sum once: 96 baked
// pixels at size 24 give 96 * 24 / 48 = 48.
float UiFont::Width(const std::string& line, float size) const {
    float width = 0;
    for (const Shaped& g : Shape(line)) width += g.advance;
    return width * size / BakedPixels;
}

void UiFont::Layout(const std::string& line, float size, const std::function<void(const Glyph&)>& place) const {
    if (!Loaded()) return;
    float s = size / BakedPixels;
    constexpr float Texel = 1.0f / AtlasSize;
    for (const Shaped& g : Shape(line)) {
        const Baked& b = Bake(g.glyph);
        if (!b.inAtlas) continue;
        float x0 = (g.x + b.left) * s, y1 = (g.y + b.top) * s;
        // The glyph's top edge y1 pairs with the atlas row b.y0, since atlas rows run down while
        // the quad's y runs up.
        place({x0, y1 - (b.y1 - b.y0) * s, x0 + (b.x1 - b.x0) * s, y1, b.x0 * Texel, b.y0 * Texel, b.x1 * Texel,
               b.y1 * Texel});
    }
}

std::vector<uint32_t> UiFont::Decode(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many bytes follow. C3 A9 has one: 0x03, then 0x03 <<
        // 6 | 0x29 = 0xE9.
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        uint32_t code = extra == 0 ? byte : extra == 1 ? byte & 0x1F : extra == 2 ? byte & 0x0F : byte & 0x07;
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        out.push_back(ok ? code : '?');
        // A broken sequence gives up just its first byte, so a good character right after it is
        // still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}
