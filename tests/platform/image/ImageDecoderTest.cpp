/*
 * Checks that PNG and JPEG bytes decode to RGBA pixels and that unusable input gives an error text
 * instead of a picture. The fixtures make images with a red top-left and a blue bottom-right
 * corner, so the tests can see row order and channel order. The refused inputs range from foreign
 * formats and cut-off files to headers that declare too large a size.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/image/ImageDecoder.h"
#include "support/ImageFixtures.h"

namespace {

// The span only views the string's bytes, so the string must live until Decode returns.
ImageDecoder::Result DecodeText(const std::string& bytes) {
    return ImageDecoder::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

TEST(ImageDecoder, DecodesPngAndJpegToRgbaRowsFromTheTop) {
    for (const std::string& bytes : {ImageFixtures::Png(5, 3), ImageFixtures::Jpeg(16, 16)}) {
        ImageDecoder::Result result = DecodeText(bytes);
        ASSERT_TRUE(result.texture) << result.error;
        EXPECT_TRUE(result.error.empty());
        const PixelImage& texture = *result.texture;
        EXPECT_EQ(texture.rgba.size(), static_cast<size_t>(texture.width * texture.height * 4));
        // The colours are compared with loose bounds because JPEG is lossy and does not return
        // exact values.
        EXPECT_GT(texture.rgba[0], 150) << "the top-left pixel is red";
        EXPECT_LT(texture.rgba[2], 100);
        // Offset of the last pixel: a 5 x 3 image has 60 bytes, so it starts at 56, with blue at
        // 58 and alpha at 59.
        size_t last = texture.rgba.size() - 4;
        EXPECT_GT(texture.rgba[last + 2], 150) << "the bottom-right pixel is blue";
        EXPECT_EQ(texture.rgba[last + 3], 255);
    }
    EXPECT_EQ(DecodeText(ImageFixtures::Png(5, 3)).texture->width, 5);
    EXPECT_EQ(DecodeText(ImageFixtures::Jpeg(16, 24)).texture->height, 24);
}

TEST(ImageDecoder, TheLargestAllowedSideDecodes) {
    // A single row reaches the width limit while the decoded picture stays small.
    ImageDecoder::Result result = DecodeText(ImageFixtures::Png(ImageDecoder::DefaultMaxSide, 1));
    ASSERT_TRUE(result.texture) << result.error;
    EXPECT_EQ(result.texture->width, ImageDecoder::DefaultMaxSide);
}

struct BadImage {
    const char* name;
    std::string bytes;
    const char* errorPart;
};

TEST(ImageDecoder, RefusesBadBytesWithAnErrorText) {
    std::string png = ImageFixtures::Png(64, 64);
    std::string jpeg = ImageFixtures::Jpeg(64, 64);
    std::string hugeJpeg = jpeg;
    // The baseline frame header (FF C0): length (2), precision (1), height (2), width (2).
    size_t frame = hugeJpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    // The height follows the two marker bytes, the length and the precision, so it sits at offsets
    // 5 and 6, high byte first: 7F FF is 32767. Only the header changes, so the refusal has to
    // come from the declared size.
    hugeJpeg[frame + 5] = '\x7F', hugeJpeg[frame + 6] = '\xFF';
    const BadImage cases[] = {
        {"empty", "", "not a PNG or JPEG"},
        {"text", "<html>not found</html>", "not a PNG or JPEG"},
        {"GIF", "GIF89a\x01\x00\x01\x00", "not a PNG or JPEG"},
        {"truncated PNG", png.substr(0, png.size() / 2), "PNG"},
        {"PNG signature only", png.substr(0, 8), "PNG"},
        {"PNG of 100000 x 100000", ImageFixtures::PngDeclaring(100000, 100000), "larger than 2048 x 2048"},
        {"PNG one pixel too wide", ImageFixtures::PngDeclaring(2049, 1), "larger than 2048 x 2048"},
        {"truncated JPEG", jpeg.substr(0, jpeg.size() / 2), "JPEG"},
        {"JPEG header only", jpeg.substr(0, 20), "JPEG"},
        {"JPEG of 32767 rows", hugeJpeg, "larger than 2048 x 2048"},
    };
    for (const BadImage& bad : cases) {
        ImageDecoder::Result result = DecodeText(bad.bytes);
        EXPECT_FALSE(result.texture) << bad.name;
        EXPECT_NE(result.error.find(bad.errorPart), std::string::npos) << bad.name << ": " << result.error;
    }
}

}  // namespace
