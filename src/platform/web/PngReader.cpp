/*
 * Decodes PNG bytes through StbImage, with errors prefixed "PNG: ".
 */
#include "platform/image/PngReader.h"

#include "platform/web/StbImage.h"

ImageDecoder::Result PngReader::Read(std::span<const uint8_t> bytes, int maxSide) {
    return StbImage::Decode(bytes, maxSide, "PNG");
}
