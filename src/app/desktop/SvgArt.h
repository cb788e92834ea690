#pragma once
// Rasterises an SVG file of our UI art with librsvg and cairo into RGBA rows from the top (straight
// alpha), scaled to fill the size asked for. A file that is missing or damaged gives one error line
// naming it, and the caller draws its flat fallback.
#include <cstdint>
#include <string>
#include <vector>

class SvgArt {
public:
    static bool Rasterise(const std::string& path, int width, int height, std::vector<uint8_t>& rgba);
    // The art's own width and height in its units; false, with why, when it cannot be read (not logged).
    static bool NaturalSize(const std::string& path, float& width, float& height, std::string& error);
};
