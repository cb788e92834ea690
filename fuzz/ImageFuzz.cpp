// The picture decoder on arbitrary bytes: a texture of the declared size within the limit, or an
// error text; never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImageDecoder::Result result = ImageDecoder::Decode(std::span(data, size), 512);
    if (result.texture) {
        const PixelImage& texture = *result.texture;
        if (texture.width <= 0 || texture.height <= 0 || texture.width > 512 || texture.height > 512 ||
            texture.rgba.size() != static_cast<size_t>(texture.width) * texture.height * 4)
            __builtin_trap();
    } else if (result.error.empty()) {
        __builtin_trap();
    }
    return 0;
}
