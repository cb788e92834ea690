/*
 * Reads a PNG in two steps with libpng's simplified interface: first the header, then the pixels
 * once the size is accepted. Each return frees the libpng image first, and failures come back as
 * text starting with "PNG: ".
 */
#include "platform/image/PngReader.h"

#include <png.h>

ImageDecoder::Result PngReader::Read(std::span<const uint8_t> bytes, int maxSide) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return {nullptr, error};
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<unsigned>(maxSide) ||
        image.height > static_cast<unsigned>(maxSide)) {
        png_image_free(&image);
        return {nullptr, "PNG: " + ImageDecoder::SizeError(image.width, image.height, maxSide)};
    }
    // Set before PNG_IMAGE_SIZE, which works out the byte count from the format: 10 x 5 pixels in
    // RGBA take 200 bytes.
    image.format = PNG_FORMAT_RGBA;
    auto texture = std::make_shared<PixelImage>();
    texture->width = static_cast<int>(image.width);
    texture->height = static_cast<int>(image.height);
    texture->rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which matches the buffer's size.
    if (!png_image_finish_read(&image, nullptr, texture->rgba.data(), 0, nullptr)) {
        std::string error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return {nullptr, error};
    }
    png_image_free(&image);
    return {texture, ""};
}
