#pragma once
// JPEG bytes to RGBA with libjpeg-turbo; used by ImageDecoder. Warnings about corrupt data are
// errors here, and a stream with an absurd number of progressive scans is refused. With `fitSide`,
// the decoder's own scaling (1/2, 1/4, 1/8) is used as far as it keeps at least that many pixels.
#include <span>

#include "platform/image/ImageDecoder.h"

class JpegReader {
public:
    static constexpr int MaxScans = 100;
    static ImageDecoder::Result Read(std::span<const uint8_t> bytes, int maxSide, int fitSide = 0);
};
