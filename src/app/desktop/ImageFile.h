#pragma once
// Reads an image file (PNG, JPEG, BMP, ...) into RGBA rows from the top, with stb_image.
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
    // The file of the Sprite asset with this id, under the content folder; empty when there is none.
    static std::string SpritePath(Engine& engine, const std::string& spriteId);
};
