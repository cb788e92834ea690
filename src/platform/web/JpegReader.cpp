#include "platform/image/JpegReader.h"

#include <climits>

#include <stb/stb_image.h>

// stb_image decodes at full size; the decoder's caller shrinks to fitSide afterwards.
ImageDecoder::Result JpegReader::Read(std::span<const uint8_t> bytes, int maxSide, int /*fitSide*/) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, "JPEG: too many bytes"};
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, std::string("JPEG: ") + stbi_failure_reason()};
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return {nullptr, "JPEG: " + ImageDecoder::SizeError(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide)};
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, std::string("JPEG: ") + stbi_failure_reason()};
    auto texture = std::make_shared<PixelImage>();
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return {texture, ""};
}
