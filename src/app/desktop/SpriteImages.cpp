/*
 * Produces RGBA pictures for sprites. LoadSpriteImage tries the sprite's image file first and
 * falls back to DrawTextImage, which sizes a picture to the text and copies glyph coverage from
 * the font's atlas into its alpha channel.
 */
#include "app/desktop/SpriteImages.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/ImageFile.h"
#include "app/desktop/UiFont.h"
#include "platform/content/ContentLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/render/Sprite.h"

bool LoadSpriteImage(Engine& engine, const UiFont& font, const std::string& spriteId, Renderer::SpriteImage& image) {
    ImageFile file;
    if (file.ReadSprite(engine, spriteId)) {
        image.width = file.width;
        image.height = file.height;
        image.rgba = std::move(file.rgba);
        return true;
    }
    Sprite* sprite = engine.Content().Asset<Sprite>(spriteId);
    // Text stands in only for a sprite that names no file; one whose file is named but cannot be
    // read returns false, even if it also has text.
    return sprite && sprite->file.empty() && !sprite->text.empty() && DrawTextImage(font, sprite->text, image);
}

bool DrawTextImage(const UiFont& font, const std::string& text, Renderer::SpriteImage& image) {
    if (!font.Loaded() || text.empty()) return false;
    constexpr float Size = UiFont::BakedPixels;  // glyphs copy one to one from the atlas
    constexpr int Margin = 4;
    image.width = static_cast<int>(std::ceil(font.Width(text, Size))) + 2 * Margin;
    image.height = static_cast<int>(std::ceil(font.LineHeight(Size))) + 2 * Margin;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    // Clear pixels are white too, so filtering at glyph edges does not blend in black.
    for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    const std::vector<uint8_t>& atlas = font.AtlasRgba();
    float baseline = Margin + font.Ascent(Size);  // rows from the top
    font.Layout(text, Size, [&](const UiFont::Glyph& g) {
        // Glyph boxes are relative to the baseline with y up, while image rows run down, so y1
        // gives the top row and y0 the bottom.
        int left = static_cast<int>(std::lround(Margin + g.x0)), right = static_cast<int>(std::lround(Margin + g.x1));
        int top = static_cast<int>(std::lround(baseline - g.y1)), bottom = static_cast<int>(std::lround(baseline - g.y0));
        // Boxes that round to nothing are skipped, which also keeps the divisions below from
        // dividing by zero.
        if (right <= left || bottom <= top) return;
        for (int y = std::max(top, 0); y < std::min(bottom, image.height); ++y) {
            // The half samples at the pixel's centre: the first row of a glyph 10 rows high reads
            // 5% of the way down its atlas box.
            float v = g.v0 + (g.v1 - g.v0) * ((static_cast<float>(y - top) + 0.5f) / static_cast<float>(bottom - top));
            int ay = std::clamp(static_cast<int>(v * UiFont::AtlasSize), 0, UiFont::AtlasSize - 1);
            for (int x = std::max(left, 0); x < std::min(right, image.width); ++x) {
                float u = g.u0 + (g.u1 - g.u0) * ((static_cast<float>(x - left) + 0.5f) / static_cast<float>(right - left));
                int ax = std::clamp(static_cast<int>(u * UiFont::AtlasSize), 0, UiFont::AtlasSize - 1);
                uint8_t& alpha = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
                // Keeping the larger alpha stops a glyph's clear corner from erasing a neighbour
                // it overlaps.
                alpha = std::max(alpha, atlas[(static_cast<size_t>(ay) * UiFont::AtlasSize + ax) * 4 + 3]);
            }
        }
    });
    return true;
}
