#pragma once
// Pixels made at run time (a downloaded picture): RGBA rows from the top. A Sprite may show one.
#include <cstdint>
#include <vector>

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};
