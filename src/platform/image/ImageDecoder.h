#pragma once
// Decodes untrusted PNG and JPEG bytes (the format is told by the bytes, not by a name) into a
// PixelImage. The header's size is checked against the limit before any pixel is decoded; anything
// else, malformed or truncated, is an error text and no texture. With `fitSide`, the picture is
// shrunk (box filter) to fit that many pixels on its longer side. Safe to call from any thread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/image/PixelImage.h"

class ImageDecoder {
public:
    static constexpr int DefaultMaxSide = 2048;

    struct Result {
        std::shared_ptr<PixelImage> texture;  // null on error
        std::string error;                 // empty on success
    };

    static Result Decode(std::span<const uint8_t> bytes, int maxSide = DefaultMaxSide, int fitSide = 0);
    static bool IsPng(std::span<const uint8_t> bytes);
    static bool IsJpeg(std::span<const uint8_t> bytes);
    // The error text for a picture whose header declares more than maxSide on a side.
    static std::string SizeError(unsigned width, unsigned height, int maxSide);
};
