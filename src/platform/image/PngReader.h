#pragma once
// PNG bytes to RGBA with libpng's memory reader; used by ImageDecoder.
#include <span>

#include "platform/image/ImageDecoder.h"

class PngReader {
public:
    static ImageDecoder::Result Read(std::span<const uint8_t> bytes, int maxSide);
};
