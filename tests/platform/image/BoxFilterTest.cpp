/*
 * Checks shrinking of pictures, first through the decoder with generated PNG and JPEG files, then
 * on the filter itself with one-row images small enough to work out by hand. The decoder cases
 * check size, aspect and orientation; the row cases check the averaging and its weighting by
 * alpha.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/image/BoxFilter.h"
#include "platform/image/ImageDecoder.h"
#include "support/ImageFixtures.h"

namespace {

// The span only views the string's bytes. A fitSide of 0 turns shrinking off.
ImageDecoder::Result DecodeFitted(const std::string& bytes, int fitSide) {
    return ImageDecoder::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                ImageDecoder::DefaultMaxSide, fitSide);
}

struct FitCase {
    const char* name;
    std::string bytes;
    int fitSide;
    int width, height;
};

TEST(BoxFilter, DecodedPicturesAreShrunkToFitTheirSideKeepingTheirAspect) {
    // The longer side becomes fitSide and the other is rounded: 300 x 1000 at 256 gives 76.8, so
    // 77. Smaller pictures are not enlarged.
    const FitCase cases[] = {
        {"PNG 2048 x 2048", ImageFixtures::Png(2048, 2048), 512, 512, 512},
        {"PNG 2048 x 1024", ImageFixtures::Png(2048, 1024), 512, 512, 256},
        {"PNG 300 x 1000", ImageFixtures::Png(300, 1000), 256, 77, 256},
        {"JPEG 2048 x 2048", ImageFixtures::Jpeg(2048, 2048), 512, 512, 512},
        {"JPEG 1000 x 600", ImageFixtures::Jpeg(1000, 600), 256, 256, 154},
        {"PNG that fits", ImageFixtures::Png(8, 4), 512, 8, 4},
        {"no fitting", ImageFixtures::Png(1024, 16), 0, 1024, 16},
    };
    for (const FitCase& c : cases) {
        ImageDecoder::Result result = DecodeFitted(c.bytes, c.fitSide);
        ASSERT_TRUE(result.texture) << c.name << ": " << result.error;
        const PixelImage& image = *result.texture;
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
        ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4) << c.name;
        // Still red above and blue below.
        EXPECT_GT(image.rgba[0], 200) << c.name;
        size_t last = image.rgba.size() - 4;
        EXPECT_GT(image.rgba[last + 2], 200) << c.name;
        EXPECT_LT(image.rgba[last], 60) << c.name;
    }
}

// Pixels are written as 0xRRGGBBAA and stored high byte first, giving R, G, B, A.
PixelImage Row(std::initializer_list<uint32_t> pixels) {
    PixelImage image;
    image.width = static_cast<int>(pixels.size());
    image.height = 1;
    for (uint32_t p : pixels) {
        for (int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<uint8_t>(p >> shift));
    }
    return image;
}

TEST(BoxFilter, EachPixelAveragesWhatItCoversWeightedByAlpha) {
    // Four pixels to two: each output pixel is the mean of its pair.
    PixelImage halved = BoxFilter::Fit(Row({0x000000FF, 0x646464FF, 0xC8C8C8FF, 0xFFFFFFFF}), 2);
    ASSERT_EQ(halved.width, 2);
    EXPECT_EQ(halved.rgba[0], 50);
    // The mean of 200 and 255 is 227.5, rounded up.
    EXPECT_EQ(halved.rgba[4], 228);
    // Three to two: the middle pixel is shared half and half.
    PixelImage thirds = BoxFilter::Fit(Row({0x000000FF, 0x000000FF, 0xF0F0F0FF}), 2);
    ASSERT_EQ(thirds.width, 2);
    EXPECT_EQ(thirds.rgba[0], 0);
    // Each output covers 1.5 inputs: (0.5 x 0 + 1 x 240) / 1.5 = 160.
    EXPECT_EQ(thirds.rgba[4], 160);
    // A transparent pixel lends no colour, only its transparency.
    PixelImage edge = BoxFilter::Fit(Row({0x00000000, 0xFFFFFFFF}), 1);
    ASSERT_EQ(edge.width, 1);
    EXPECT_EQ(edge.rgba[0], 255) << "no dark fringe";
    // Alpha is a plain mean, 127.5 rounded up, while colour counts only the opaque pixel.
    EXPECT_EQ(edge.rgba[3], 128);
}

}  // namespace
