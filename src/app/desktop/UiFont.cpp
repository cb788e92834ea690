/*
 * Loads one font face with FreeType, shapes text with HarfBuzz and draws glyphs into a shared RGBA
 * atlas as they are first needed. Load discards the earlier font and its glyphs and starts an
 * empty atlas. Shape turns a line into glyph indices with positions in pixels at the baked size,
 * and Bake takes such an index and returns its place in the atlas. The atlas version rises with
 * each change, so a copy held elsewhere can be recognised as stale.
 */
#include "app/desktop/UiFont.h"

#include <algorithm>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "platform/base/Log.h"

// Owns the library objects and frees them in reverse order of creation, since each depends on
// those before it. The null checks let a half-finished Load clean up after itself.
struct UiFont::Faces {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    ~Faces() {
        if (buffer) hb_buffer_destroy(buffer);
        if (font) hb_font_destroy(font);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Defined here because Faces is a complete type only in this file.
UiFont::UiFont() = default;
UiFont::~UiFont() = default;

bool UiFont::Loaded() const { return _faces != nullptr; }

bool UiFont::Load(const std::string& file) {
    // The old font goes first, so after a failed load Loaded is false and no glyph of the old face
    // remains.
    _faces.reset();
    _baked.clear();
    auto faces = std::make_unique<Faces>();
    if (FT_Init_FreeType(&faces->library) != 0 || FT_New_Face(faces->library, file.c_str(), 0, &faces->face) != 0 ||
        FT_Set_Pixel_Sizes(faces->face, 0, static_cast<FT_UInt>(BakedPixels)) != 0) {
        Debug::LogWarning("desktop: cannot read the font " + file + "; text is not drawn");
        return false;
    }
    faces->font = hb_ft_font_create_referenced(faces->face);
    // The same light hinting as in Bake, so the advances match the glyphs as drawn.
    hb_ft_font_set_load_flags(faces->font, FT_LOAD_TARGET_LIGHT);
    faces->buffer = hb_buffer_create();
    const FT_Size_Metrics& metrics = faces->face->size->metrics;
    // FreeType gives 1/64 pixels: 1216 is 19 pixels. Dividing by the baked size makes the metrics
    // fractions of the text size, usable at any size; the descender is negative below the
    // baseline, hence the minus sign on the next line.
    _ascent = static_cast<float>(metrics.ascender) / 64.0f / BakedPixels;
    _descent = static_cast<float>(-metrics.descender) / 64.0f / BakedPixels;
    _lineHeight = static_cast<float>(metrics.height) / 64.0f / BakedPixels;
    _atlas.assign(static_cast<size_t>(AtlasSize) * AtlasSize * 4, 255);
    // White with zero alpha; Bake writes only the alpha bytes.
    for (size_t i = 3; i < _atlas.size(); i += 4) _atlas[i] = 0;
    // Starting at 1 keeps a clear border, and the + 1 steps in Bake keep a gap between glyphs, so
    // filtering does not pick up a neighbour.
    _shelfX = _shelfY = 1;
    _shelfHeight = 0;
    _fullLogged = false;
    ++_atlasVersion;
    _faces = std::move(faces);
    return true;
}

std::vector<UiFont::Shaped> UiFont::Shape(const std::string& line) const {
    std::vector<Shaped> out;
    if (!_faces || line.empty()) return out;
    hb_buffer_t* buffer = _faces->buffer;
    hb_buffer_reset(buffer);
    for (uint32_t c : Decode(line)) {
        // Characters the font lacks are shown as a question mark; a missing space is left alone.
        if (FT_Get_Char_Index(_faces->face, c) == 0 && c != ' ') c = '?';
        hb_buffer_add(buffer, c, 0);
    }
    // Adding code points one at a time does not set the content type, which HarfBuzz needs before
    // it can guess script and direction.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_faces->font, buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    float pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index, not a character. The offset
        // shifts only this glyph while the advance moves the pen: advances of 640 and 512 put the
        // second glyph at 10 and the pen at 18.
        out.push_back({infos[i].codepoint, pen + positions[i].x_offset / 64.0f, positions[i].y_offset / 64.0f,
                       positions[i].x_advance / 64.0f});
        pen += positions[i].x_advance / 64.0f;
    }
    return out;
}

// Needs a loaded font. A glyph that is empty, fails to load or finds no room is stored as a blank
// entry as well, so it is not tried again until the next Load.
const UiFont::Baked& UiFont::Bake(uint32_t glyph) const {
    auto found = _baked.find(glyph);
    if (found != _baked.end()) return found->second;
    Baked baked{};
    FT_Face face = _faces->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        // Glyphs stand side by side on shelves. When one does not fit the rest of the row, a new
        // shelf opens below the tallest glyph so far: a shelf at 1 with height 30 is followed by
        // one at 32.
        if (_shelfX + width + 1 > AtlasSize) {
            _shelfX = 1;
            _shelfY += _shelfHeight + 1;
            _shelfHeight = 0;
        }
        if (width > 0 && height > 0 && _shelfY + height + 1 <= AtlasSize) {
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    size_t at = (static_cast<size_t>(_shelfY + y) * AtlasSize + _shelfX + x) * 4 + 3;
                    // Each bitmap byte is a pixel's coverage; rows are stepped by the pitch, which
                    // can differ from the width.
                    _atlas[at] = bitmap.buffer[y * bitmap.pitch + x];
                }
            }
            baked = {true, static_cast<uint16_t>(_shelfX), static_cast<uint16_t>(_shelfY),
                     static_cast<uint16_t>(_shelfX + width), static_cast<uint16_t>(_shelfY + height),
                     static_cast<float>(face->glyph->bitmap_left), static_cast<float>(face->glyph->bitmap_top)};
            _shelfX += width + 1;
            _shelfHeight = std::max(_shelfHeight, height);
            ++_atlasVersion;
        } else if (width > 0 && height > 0 && !_fullLogged) {
            // One warning for each loaded font, however many glyphs find no room.
            _fullLogged = true;
            Debug::LogWarning("desktop: the font atlas is full; some glyphs are not drawn");
        }
    }
    return _baked.emplace(glyph, baked).first->second;
}
