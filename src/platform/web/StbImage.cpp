/*
 * Decodes a picture in memory to RGBA with stb_image, checking the size in its header first so
 * that one over maxSide is refused before its pixels are decoded.
 */
#include "platform/web/StbImage.h"

#include <climits>
#include <string>

#include <stb/stb_image.h>

ImageDecoder::Result StbImage::Decode(std::span<const uint8_t> bytes, int maxSide, const char* format) {
    const std::string prefix = std::string(format) + ": ";
    // stb_image takes the length as an int.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, prefix + "too many bytes"};
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, prefix + stbi_failure_reason()};
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return {nullptr, prefix + ImageDecoder::SizeError(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide)};
    // The 4 asks for RGBA whatever the file holds; channels still reports the file's own count.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, prefix + stbi_failure_reason()};
    auto texture = std::make_shared<PixelImage>();
    texture->width = width;
    texture->height = height;
    // The cast makes the whole product size_t, so it cannot overflow an int.
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return {texture, ""};
}
