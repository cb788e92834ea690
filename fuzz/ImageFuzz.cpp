// The picture decoder on arbitrary bytes, as sent and shrunk to fit a side (the last byte picks it):
// a texture within the limits, or an error text; never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fitSide = size > 0 ? data[size - 1] % 64 : 0;
    const int limit = fitSide > 0 ? fitSide : 512;
    ImageDecoder::Result result = ImageDecoder::Decode(std::span(data, size), 512, fitSide);
    if (result.texture) {
        const PixelImage& texture = *result.texture;
        if (texture.width <= 0 || texture.height <= 0 || texture.width > limit || texture.height > limit ||
            texture.rgba.size() != static_cast<size_t>(texture.width) * texture.height * 4)
            __builtin_trap();
    } else if (result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
