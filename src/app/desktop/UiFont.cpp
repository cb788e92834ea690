#include "app/desktop/UiFont.h"

#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

#include "platform/engine/Log.h"


bool UiFont::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Debug::LogWarning("desktop: cannot read the font " + file + "; text is not drawn");
        return false;
    }
    std::vector<unsigned char> coverage(static_cast<size_t>(AtlasSize) * AtlasSize);
    stbtt_pack_context pack;
    std::array<stbtt_packedchar, 95> ascii{};
    std::array<stbtt_packedchar, 96> latin{};
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = BakedPixels;
    ranges[0].first_unicode_codepoint_in_range = 32;
    ranges[0].num_chars = static_cast<int>(ascii.size());
    ranges[0].chardata_for_range = ascii.data();
    ranges[1].font_size = BakedPixels;
    ranges[1].first_unicode_codepoint_in_range = 160;
    ranges[1].num_chars = static_cast<int>(latin.size());
    ranges[1].chardata_for_range = latin.data();
    bool packed = stbtt_PackBegin(&pack, coverage.data(), AtlasSize, AtlasSize, 0, 1, nullptr);
    if (packed) {
        stbtt_PackSetOversampling(&pack, 2, 2);
        packed = stbtt_PackFontRanges(&pack, data.data(), 0, ranges, 2);
        stbtt_PackEnd(&pack);
    }
    if (!packed) {
        Debug::LogWarning("desktop: the font " + file + " does not fit its atlas; text is not drawn");
        return false;
    }
    auto copy = [](const stbtt_packedchar& from) {
        return Packed{from.x0, from.y0, from.x1, from.y1, from.xoff, from.yoff, from.xadvance, from.xoff2, from.yoff2};
    };
    for (size_t i = 0; i < ascii.size(); ++i) _ascii[i] = copy(ascii[i]);
    for (size_t i = 0; i < latin.size(); ++i) _latin[i] = copy(latin[i]);

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    float scale = stbtt_ScaleForPixelHeight(&info, BakedPixels) / BakedPixels;
    _ascent = ascent * scale;
    _lineHeight = (ascent - descent + lineGap) * scale;

    _atlas.assign(coverage.size() * 4, 255);
    for (size_t i = 0; i < coverage.size(); ++i) _atlas[i * 4 + 3] = coverage[i];
    return true;
}

const UiFont::Packed* UiFont::Find(uint32_t codePoint) const {
    if (codePoint >= 32 && codePoint < 32 + _ascii.size()) return &_ascii[codePoint - 32];
    if (codePoint >= 160 && codePoint < 160 + _latin.size()) return &_latin[codePoint - 160];
    return &_ascii['?' - 32];
}

float UiFont::Width(const std::string& line, float size) const {
    float width = 0;
    for (uint32_t c : Decode(line)) width += Find(c)->xadvance;
    return width * size / BakedPixels;
}

void UiFont::Layout(const std::string& line, float size, const std::function<void(const Glyph&)>& place) const {
    if (!Loaded()) return;
    float s = size / BakedPixels, pen = 0;
    for (uint32_t c : Decode(line)) {
        const Packed& g = *Find(c);
        if (g.x1 > g.x0) {
            // stb_truetype measures y downwards from the baseline.
            place({pen + g.xoff * s, -g.yoff2 * s, pen + g.xoff2 * s, -g.yoff * s,
                   g.x0 / static_cast<float>(AtlasSize), g.y0 / static_cast<float>(AtlasSize),
                   g.x1 / static_cast<float>(AtlasSize), g.y1 / static_cast<float>(AtlasSize)});
        }
        pen += g.xadvance * s;
    }
}

std::vector<uint32_t> UiFont::Decode(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
        uint32_t code = extra == 0 ? byte : extra == 1 ? byte & 0x1F : extra == 2 ? byte & 0x0F : byte & 0x07;
        bool ok = extra >= 0 && i + extra < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        out.push_back(ok ? code : '?');
        i += ok ? extra + 1 : 1;
    }
    return out;
}
