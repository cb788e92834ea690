// Draws small scenes with the renderer in this process (SDL's off-screen driver, Mesa's software
// renderer) and reads the pixels back.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/Renderer.h"
#include "desktop/OffscreenRendererTest.h"
#include "desktop/OffscreenWindow.h"
#include "support/TestEngine.h"

namespace {
class RendererTest : public OffscreenRendererTest {};

// Which primary (or yellow) a pixel shows most: 'r', 'g', 'b', 'y', or '?'.
char Hue(const uint8_t* p) {
    auto high = [](uint8_t v) { return v > 70; };
    auto low = [&](uint8_t v, uint8_t of) { return v * 2 < of; };
    if (high(p[0]) && high(p[1]) && low(p[2], p[0])) return 'y';
    if (high(p[0]) && low(p[1], p[0]) && low(p[2], p[0])) return 'r';
    if (high(p[1]) && low(p[0], p[1]) && low(p[2], p[1])) return 'g';
    if (high(p[2]) && low(p[0], p[2]) && low(p[1], p[2])) return 'b';
    return '?';
}
}  // namespace

// A crate facing the camera, textured with four coloured quarters: each shows where it is in the
// image, so a flipped or mirrored texture is caught.
TEST_F(RendererTest, ASpriteTexturesAFaceTheRightWayUp) {
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -3]},
      {"name": "Crate", "scale": [2, 2, 2], "components": [{"type": "ShapeRenderer", "sprite": "Quarters"}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    int loads = 0;
    renderer.SetSpriteLoader([&](const std::string& id, Renderer::SpriteImage& image) {
        ++loads;
        if (id != "Quarters") return false;
        image.width = image.height = 8;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                bool top = y < 4, left = x < 4;
                uint8_t r = top ? 255 : (left ? 0 : 255), g = top ? (left ? 0 : 255) : (left ? 0 : 255);
                uint8_t b = top ? 0 : (left ? 255 : 0);
                image.rgba.insert(image.rgba.end(), {r, g, b, 255});
            }
        }
        return true;
    });
    std::vector<uint8_t> pixels = Draw();
    // Quarters as the loader drew them: red, yellow over blue, yellow.
    EXPECT_EQ(Hue(At(pixels, 130, 60)), 'r');
    EXPECT_EQ(Hue(At(pixels, 190, 60)), 'y');
    EXPECT_EQ(Hue(At(pixels, 130, 120)), 'b');
    EXPECT_EQ(Hue(At(pixels, 190, 120)), 'y');
    Draw();
    EXPECT_EQ(loads, 1) << "a sprite's image is loaded once";
}

TEST_F(RendererTest, AMissingSpriteFallsBackToTheColour) {
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -3]},
      {"name": "Crate", "components": [{"type": "ShapeRenderer", "color": "#20E020", "sprite": "Nowhere"}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    EXPECT_EQ(Hue(At(pixels, OffscreenWidth / 2, OffscreenHeight / 2)), 'g');
}

// Stretching, rotating and parenting all reach the drawing: a long flat board under a rotated,
// scaled parent covers the points its world pose puts it on and no others.
TEST_F(RendererTest, ShapesAreDrawnAtTheirWorldPose) {
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -10]},
      {"name": "Turntable", "rotation": [0, 0, 90], "scale": [2, 2, 2], "children": [
        {"name": "Board", "position": [1, 0, 0], "scale": [2, 0.2, 0.2],
         "components": [{"type": "ShapeRenderer", "color": "#E02020"}]}
      ]}
    ]})");
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    // The board runs from 0 to 4 units up the screen's centre line; 10 units away a unit is about
    // 15.6 pixels at this size.
    EXPECT_EQ(Hue(At(pixels, OffscreenWidth / 2, OffscreenHeight / 2 - 10)), 'r');
    EXPECT_EQ(Hue(At(pixels, OffscreenWidth / 2, OffscreenHeight / 2 - 55)), 'r');
    EXPECT_NE(Hue(At(pixels, OffscreenWidth / 2, OffscreenHeight / 2 + 20)), 'r') << "nothing below the pivot";
    EXPECT_NE(Hue(At(pixels, OffscreenWidth / 2 + 30, OffscreenHeight / 2 - 30)), 'r') << "the board is thin";
    EXPECT_EQ(renderer.ShapesDrawn(), 1);
}
// A texture tiled in metres, read from its file under the content folder, repeats once a metre on a
// face of any size.
TEST_F(RendererTest, ATiledTextureRepeatsOnceAMetreWhateverTheFaceSize) {
    // 16×1 pixels, red on the left half and blue on the right, as a BMP that stb reads.
    std::string bmp = "BM";
    auto le = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    le(54 + 48, 4), le(0, 4), le(54, 4), le(40, 4), le(16, 4), le(1, 4), le(1, 2), le(24, 2);
    le(0, 4), le(48, 4), le(2835, 4), le(2835, 4), le(0, 4), le(0, 4);
    for (int x = 0; x < 16; ++x) bmp += x < 8 ? std::string("\x00\x00\xFF", 3) : std::string("\xFF\x00\x00", 3);
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -10]},
      {"name": "Wide", "position": [0, 2, 0], "scale": [8, 2, 0.1],
       "components": [{"type": "ShapeRenderer", "texture": "images/Halves.bmp", "tile": [1, 0]}]},
      {"name": "Narrow", "position": [0.5, -2, 0], "scale": [3, 2, 0.1],
       "components": [{"type": "ShapeRenderer", "texture": "images/Halves.bmp", "tile": [1, 0]}]}
    ]})");
    std::filesystem::create_directories(engine.ContentFolder() / "images");
    std::ofstream(engine.ContentFolder() / "images" / "Halves.bmp", std::ios::binary) << bmp;
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    // 10 units away a unit is about 15.6 pixels; the wide face starts at x = -4, the narrow at -1.
    auto column = [](float x) { return static_cast<int>(OffscreenWidth / 2 + x * 15.6f); };
    const int wide = OffscreenHeight / 2 - 31, narrow = OffscreenHeight / 2 + 31;  // rows from the top
    for (float metre : {-3.0f, -1.0f, 0.0f, 2.0f}) {
        SCOPED_TRACE(metre);
        EXPECT_EQ(Hue(At(pixels, column(metre + 0.25f), wide)), 'r');
        EXPECT_EQ(Hue(At(pixels, column(metre + 0.75f), wide)), 'b');
    }
    for (float metre : {-1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(metre);
        EXPECT_EQ(Hue(At(pixels, column(metre + 0.25f), narrow)), 'r');
        EXPECT_EQ(Hue(At(pixels, column(metre + 0.75f), narrow)), 'b');
    }
}
// Tiled on one axis only, a plane stretches the picture along the face's other axis: across a wall
// of 8 × 4 metres tiled a metre up it, the picture's top and bottom rows lie side by side, and each
// metre up repeats its left and right halves.
TEST_F(RendererTest, APlaneTiledOnOneAxisStretchesTheOtherAcrossTheFace) {
    // 2 × 2 quarters: red and blue over yellow and green.
    renderer.SetSpriteLoader([](const std::string&, Renderer::SpriteImage& image) {
        image.width = image.height = 16;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                bool top = y < 8, left = x < 8;
                uint8_t r = top ? (left ? 255 : 0) : (left ? 255 : 0), g = top ? 0 : 255, b = top && !left ? 255 : 0;
                image.rgba.insert(image.rgba.end(), {r, g, b, 255});
            }
        }
        return true;
    });
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -10]},
      {"name": "Wall", "rotation": [-90, 0, 0], "scale": [0.8, 1, 0.4],
       "components": [{"type": "ShapeRenderer", "shape": "Plane", "sprite": "Quarters", "tile": [1, 0]}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    auto at = [&](float x, float y) {  // world metres on the wall; 10 units away a unit is about 15.6 pixels
        return Hue(At(pixels, static_cast<int>(OffscreenWidth / 2 + x * 15.6f),
                      static_cast<int>(OffscreenHeight / 2 - y * 15.6f)));
    };
    for (float metre : {-2.0f, -1.0f, 0.0f, 1.0f}) {
        SCOPED_TRACE(metre);
        std::set<char> lower = {at(-2.5f, metre + 0.25f), at(2.5f, metre + 0.25f)};
        std::set<char> upper = {at(-2.5f, metre + 0.75f), at(2.5f, metre + 0.75f)};
        EXPECT_TRUE((lower == std::set<char>{'r', 'y'} && upper == std::set<char>{'b', 'g'}) ||
                    (lower == std::set<char>{'b', 'g'} && upper == std::set<char>{'r', 'y'}))
            << "lower " << std::string(lower.begin(), lower.end()) << ", upper " << std::string(upper.begin(), upper.end());
    }
}
#endif
