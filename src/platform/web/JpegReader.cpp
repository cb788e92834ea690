#include "platform/image/JpegReader.h"

#include "platform/web/StbImage.h"

// stb_image decodes at full size; the decoder's caller shrinks to fitSide afterwards.
ImageDecoder::Result JpegReader::Read(std::span<const uint8_t> bytes, int maxSide, int /*fitSide*/) {
    return StbImage::Decode(bytes, maxSide, "JPEG");
}
