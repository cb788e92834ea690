#pragma once
// The browser build's PNG and JPEG decoding, through stb_image; errors start with the format's name.
#include <cstdint>
#include <span>

#include "platform/image/ImageDecoder.h"

class StbImage {
public:
    // The header is read first, so a picture over maxSide is refused before any pixel is decoded.
    static ImageDecoder::Result Decode(std::span<const uint8_t> bytes, int maxSide, const char* format);
};
