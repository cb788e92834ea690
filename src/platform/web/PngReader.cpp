#include "platform/image/PngReader.h"

#include <climits>

#include <stb/stb_image.h>

// stb_image reads the header first, so the size is refused before any pixel is decoded.
ImageDecoder::Result PngReader::Read(std::span<const uint8_t> bytes, int maxSide) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return {nullptr, "PNG: too many bytes"};
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels))
        return {nullptr, std::string("PNG: ") + stbi_failure_reason()};
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return {nullptr, "PNG: " + ImageDecoder::SizeError(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide)};
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return {nullptr, std::string("PNG: ") + stbi_failure_reason()};
    auto texture = std::make_shared<PixelImage>();
    texture->width = width;
    texture->height = height;
    texture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return {texture, ""};
}
