#pragma once
// Reads an image file (PNG, JPEG, BMP, ...) into RGBA rows from the top, with stb_image, or an SVG of
// our art at its own size, or works out a pattern texture's pixels.
#include <cstdint>
#include <string>
#include <vector>

class Engine;

class ImageFile {
public:
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    // False when the file is missing or not an image; nothing is logged (callers decide).
    bool Read(const std::string& path);
    // The pixels of the Sprite asset with this id: its image file, or its pattern when it is a Texture.
    bool ReadSprite(Engine& engine, const std::string& spriteId);
    // The file of the Sprite asset with this id, under the content folder; empty when there is none.
    static std::string SpritePath(Engine& engine, const std::string& spriteId);
};
