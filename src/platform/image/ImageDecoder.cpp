/*
 * Picks a reader from the leading bytes, passes the size limit on to it and finishes any shrinking
 * that is still needed. An error result from a reader has no texture, so it skips the shrinking
 * and is returned as it came.
 */
#include "platform/image/ImageDecoder.h"

#include "platform/image/BoxFilter.h"
#include "platform/image/JpegReader.h"
#include "platform/image/PngReader.h"

bool ImageDecoder::IsPng(std::span<const uint8_t> bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= 8 && std::equal(signature, signature + 8, bytes.begin());
}

bool ImageDecoder::IsJpeg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

ImageDecoder::Result ImageDecoder::Decode(std::span<const uint8_t> bytes, int maxSide, int fitSide) {
    Result result;
    if (IsPng(bytes)) {
        result = PngReader::Read(bytes, maxSide);
    } else if (IsJpeg(bytes)) {
        result = JpegReader::Read(bytes, maxSide, fitSide);
    } else {
        return {nullptr, "not a PNG or JPEG image"};
    }
    // PngReader is not told fitSide, so a PNG is shrunk entirely here. JpegReader may already have
    // scaled by a power of two, which leaves only the remainder.
    if (result.texture && fitSide > 0 && (result.texture->width > fitSide || result.texture->height > fitSide))
        result.texture = std::make_shared<PixelImage>(BoxFilter::Fit(std::move(*result.texture), fitSide));
    return result;
}

std::string ImageDecoder::SizeError(unsigned width, unsigned height, int maxSide) {
    return "image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is larger than " +
           std::to_string(maxSide) + " x " + std::to_string(maxSide);
}
