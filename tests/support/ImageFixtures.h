#pragma once
// Picture bytes for tests, made with the real encoders: a PNG or JPEG of a given size, and a PNG
// whose header declares another size than its pixels have.
#include <cstdint>
#include <string>

struct ImageFixtures {
    // The top half (at least one row) red, the rest blue.
    static std::string Png(int width, int height);
    static std::string Jpeg(int width, int height);
    // A valid PNG of 1 x 1 whose header (with a correct checksum) says width x height.
    static std::string PngDeclaring(uint32_t width, uint32_t height);
};
