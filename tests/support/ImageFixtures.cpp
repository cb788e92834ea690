/*
 * Builds small two-colour pictures in memory and returns them as encoded file bytes in a string.
 * The PNG and JPEG encoders are fed the same RGBA buffer, so both formats carry the same layout.
 * The mis-sized PNG starts as a real 1 x 1 file from the PNG encoder; its header is then patched
 * in place and that chunk's checksum computed again, which leaves the size as the only thing at
 * odds with the pixel data.
 */
#include "support/ImageFixtures.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {
std::vector<uint8_t> Pixels(int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    // Integer halving with a floor of one row: height 5 gives 2 red rows and 3 blue, height 1
    // gives a single red row and no blue.
    size_t redBytes = static_cast<size_t>(width) * std::max(1, height / 2) * 4;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        bool red = i < redBytes;
        rgba[i] = red ? 255 : 0, rgba[i + 1] = 0, rgba[i + 2] = red ? 0 : 255, rgba[i + 3] = 255;
    }
    return rgba;
}

// Bitwise CRC-32 as PNG chunks use it. `0u - (crc & 1u)` is all ones or zero, so the polynomial is
// mixed in only when the bit shifted out was set.
uint32_t Crc(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes without growing the string, so `bytes` must already reach `at + 4`.
void PutBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}
}  // namespace

std::string ImageFixtures::Png(int width, int height) {
    std::vector<uint8_t> rgba = Pixels(width, height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call does the writing.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string bytes(size, '\0');
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

std::string ImageFixtures::Jpeg(int width, int height) {
    std::vector<uint8_t> rgba = Pixels(width, height);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    // A libjpeg-turbo colour space that takes four-byte pixels directly; JPEG has no alpha, so
    // that byte is dropped.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library advances next_scanline with each row written, so it serves as both loop
        // counter and row index.
        JSAMPROW row = rgba.data() + static_cast<size_t>(info.next_scanline) * width * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates this buffer with malloc and leaves it to the caller, so it is freed
    // here once copied.
    std::free(buffer);
    return bytes;
}

std::string ImageFixtures::PngDeclaring(uint32_t width, uint32_t height) {
    std::string bytes = Png(1, 1);
    // Signature (8), then the IHDR chunk: length (4), "IHDR" (4), width, height, ..., CRC.
    PutBigEndian(bytes, 16, width);
    PutBigEndian(bytes, 20, height);
    // A chunk's checksum covers its type and data but not its length: 4 + 13 = 17 bytes from
    // offset 12, stored right after them at 12 + 17 = 29.
    PutBigEndian(bytes, 29, Crc(reinterpret_cast<const uint8_t*>(bytes.data()) + 12, 17));
    return bytes;
}
