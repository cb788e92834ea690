// The browser's UiFont: the desktop's font file, loaded by the page as a web font ("RecessSans"),
// with the browser's own fonts behind it for scripts it lacks. Each code point is measured and
// drawn by a 2D canvas into the same atlas the desktop bakes with FreeType, so the painter and the
// text layout are the desktop's. Glyphs are placed one code point at a time, without kerning.
#include "app/desktop/UiFont.h"

#include <algorithm>
#include <cmath>

#include <emscripten.h>

#include "platform/base/Log.h"

// clang-format off
EM_JS(int, recess_font_ready, (), { return Module.recessFontReady ? 1 : 0; });

EM_JS(void, recess_font_metrics, (float pixels, float* out), {
    const ctx = Module.recessTextContext();
    ctx.font = pixels + "px " + Module.recessFontFamily;
    const m = ctx.measureText("Hg");
    HEAPF32[out >> 2] = m.fontBoundingBoxAscent || pixels * 0.8;
    HEAPF32[(out >> 2) + 1] = m.fontBoundingBoxDescent || pixels * 0.2;
});

EM_JS(float, recess_font_advance, (float pixels, unsigned code), {
    const ctx = Module.recessTextContext();
    ctx.font = pixels + "px " + Module.recessFontFamily;
    return ctx.measureText(String.fromCodePoint(code)).width;
});

// Draws one code point; `box` gets width, height, left bearing and top (up from the baseline), and
// `alpha` (width * height bytes, at most `room`) its coverage. False when it has no pixels or no room.
EM_JS(int, recess_font_glyph, (float pixels, unsigned code, int* box, unsigned char* alpha, int room), {
    const ctx = Module.recessTextContext();
    const text = String.fromCodePoint(code);
    ctx.font = pixels + "px " + Module.recessFontFamily;
    const m = ctx.measureText(text);
    const left = Math.ceil(m.actualBoundingBoxLeft) + 1, right = Math.ceil(m.actualBoundingBoxRight) + 1;
    const up = Math.ceil(m.actualBoundingBoxAscent) + 1, down = Math.ceil(m.actualBoundingBoxDescent) + 1;
    const width = left + right, height = up + down;
    if (width <= 2 || height <= 2 || width * height > room || width > 512 || height > 512) return 0;
    const canvas = ctx.canvas;
    if (canvas.width < width || canvas.height < height) { canvas.width = Math.max(canvas.width, width); canvas.height = Math.max(canvas.height, height); }
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    ctx.font = pixels + "px " + Module.recessFontFamily;
    ctx.fillStyle = "#fff";
    ctx.textBaseline = "alphabetic";
    ctx.fillText(text, left, up);
    const data = ctx.getImageData(0, 0, width, height).data;
    for (let i = 0; i < width * height; ++i) HEAPU8[alpha + i] = data[i * 4 + 3];
    HEAP32[box >> 2] = width;
    HEAP32[(box >> 2) + 1] = height;
    HEAP32[(box >> 2) + 2] = -left;
    HEAP32[(box >> 2) + 3] = up;
    return 1;
});
// clang-format on

struct UiFont::Faces {
    mutable std::unordered_map<uint32_t, float> advances;  // baked pixels
};

UiFont::UiFont() = default;
UiFont::~UiFont() = default;

bool UiFont::Loaded() const { return _faces != nullptr; }

bool UiFont::Load(const std::string& file) {
    _faces.reset();
    _baked.clear();
    if (!recess_font_ready()) {
        Debug::LogWarning("web: cannot read the font " + file + "; text is not drawn");
        return false;
    }
    float metrics[2] = {};
    recess_font_metrics(BakedPixels, metrics);
    _ascent = metrics[0] / BakedPixels;
    _descent = metrics[1] / BakedPixels;
    _lineHeight = _ascent + _descent;
    _atlas.assign(static_cast<size_t>(AtlasSize) * AtlasSize * 4, 255);
    for (size_t i = 3; i < _atlas.size(); i += 4) _atlas[i] = 0;
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    _fullLogged = false;
    ++_atlasVersion;
    _faces = std::make_unique<Faces>();
    return true;
}

std::vector<UiFont::Shaped> UiFont::Shape(const std::string& line) const {
    std::vector<Shaped> out;
    if (!_faces || line.empty()) return out;
    float pen = 0;
    for (uint32_t c : Decode(line)) {
        auto [found, fresh] = _faces->advances.try_emplace(c, 0.0f);
        if (fresh) found->second = recess_font_advance(BakedPixels, c);
        out.push_back({c, pen, 0, found->second});
        pen += found->second;
    }
    return out;
}

const UiFont::Baked& UiFont::Bake(uint32_t glyph) const {
    auto found = _baked.find(glyph);
    if (found != _baked.end()) return found->second;
    Baked baked{};
    static std::vector<unsigned char> alpha(512 * 512);
    int box[4] = {};
    if (recess_font_glyph(BakedPixels, glyph, box, alpha.data(), static_cast<int>(alpha.size()))) {
        const int width = box[0], height = box[1];
        if (_shelfX + width + 1 > AtlasSize) {
            _shelfX = 1;
            _shelfY += _shelfHeight + 1;
            _shelfHeight = 0;
        }
        if (_shelfY + height + 1 <= AtlasSize) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    size_t at = (static_cast<size_t>(_shelfY + y) * AtlasSize + _shelfX + x) * 4 + 3;
                    _atlas[at] = alpha[static_cast<size_t>(y) * width + x];
                }
            }
            baked = {true, static_cast<uint16_t>(_shelfX), static_cast<uint16_t>(_shelfY),
                     static_cast<uint16_t>(_shelfX + width), static_cast<uint16_t>(_shelfY + height),
                     static_cast<float>(box[2]), static_cast<float>(box[3])};
            _shelfX += width + 1;
            _shelfHeight = std::max(_shelfHeight, height);
            ++_atlasVersion;
        } else if (!_fullLogged) {
            _fullLogged = true;
            Debug::LogWarning("web: the font atlas is full; some glyphs are not drawn");
        }
    }
    return _baked.emplace(glyph, baked).first->second;
}
