// World sprites drawn by the renderer in this process, and digit pictures drawn from the UI font.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/SpriteImages.h"
#include "app/desktop/UiFont.h"
#include "desktop/OffscreenWindow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
// Red top-left, green top-right, blue bottom-left, white bottom-right: a mirrored or upside-down
// picture swaps them.
bool Quarters(const std::string& id, Renderer::SpriteImage& image) {
    // Any other id is refused before the image is touched, so a sprite gets a picture from here
    // just when its id matches.
    if (id != "Quarters") return false;
    image.width = image.height = 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool top = y < 4, left = x < 4;
            uint8_t r = (top && left) || (!top && !left) ? 255 : 0;
            uint8_t g = (top && !left) || (!top && !left) ? 255 : 0;
            uint8_t b = !top ? 255 : 0;
            // Pixels are appended row by row from the top, four bytes each, so the image must
            // arrive with empty rgba to end at 8 * 8 * 4 = 256 bytes. For example x = 5, y = 1 is
            // top and not left, which gives 0, 255, 0: green.
            image.rgba.insert(image.rgba.end(), {r, g, b, 255});
        }
    }
    return true;
}

// Sorts a pixel by which channels exceed 128, so shading or filtering may shift a colour somewhat
// without changing the letter. Black, yellow and other mixes give '?'. The buffer must be four
// bytes per pixel and OffscreenWidth wide, and x and y must lie inside it, as no range is checked.
char Colour(const std::vector<uint8_t>& pixels, int x, int y) {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * OffscreenWidth + x) * 4];
    auto on = [](uint8_t v) { return v > 128; };
    if (on(p[0]) && on(p[1]) && on(p[2])) return 'w';
    if (on(p[0]) && !on(p[1]) && !on(p[2])) return 'r';
    if (!on(p[0]) && on(p[1]) && !on(p[2])) return 'g';
    if (!on(p[0]) && !on(p[1]) && on(p[2])) return 'b';
    return '?';
}

TEST(WorldSprites, APictureFacingTheCameraReadsTheRightWayRoundAndClearsToNothing) {
    ASSERT_NE(OffscreenWindow(), nullptr);
    Renderer renderer;
    FrameCapture capture;
    ASSERT_TRUE(renderer.Init());
    ASSERT_TRUE(capture.Create(OffscreenWidth, OffscreenHeight));
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("assets/sprites.json", R"({"assets": [{"id": "Quarters", "type": "Sprite"}]})");
    // The camera looks along +z; the picture's forward points back at it.
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -3]},
      {"name": "Picture", "rotation": [0, 180, 0], "components": [{"type": "SpriteRenderer", "sprite": "Quarters", "size": [2, 2]}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    renderer.SetSpriteLoader(Quarters);
    capture.Bind();
    renderer.Render(*engine, OffscreenWidth, OffscreenHeight);
    std::vector<uint8_t> pixels = capture.ReadPixels();
    EXPECT_EQ(renderer.SpritesDrawn(), 1);
    // The samples sit 25 pixels either side of (160, 90), one in each quarter of the picture. A
    // mirrored picture would give 'g' at the first point and an upside-down one 'b'.
    EXPECT_EQ(Colour(pixels, 135, 65), 'r');
    EXPECT_EQ(Colour(pixels, 185, 65), 'g');
    EXPECT_EQ(Colour(pixels, 135, 115), 'b');
    EXPECT_EQ(Colour(pixels, 185, 115), 'w');

    engine->Scenes().FindNode("Picture")->GetComponent<SpriteRenderer>()->SetSprite(nullptr);
    capture.Bind();
    renderer.Render(*engine, OffscreenWidth, OffscreenHeight);
    EXPECT_EQ(renderer.SpritesDrawn(), 0);
    // The same point was red in the first frame, so '?' also shows that the second render did not
    // keep the old pixels.
    EXPECT_EQ(Colour(capture.ReadPixels(), 135, 65), '?');
}

TEST(WorldSprites, TextPicturesHoldTheGlyphInsideAClearMargin) {
    UiFont font;
    ASSERT_TRUE(font.Load(UiFont::DefaultFile));
    Renderer::SpriteImage image;
    ASSERT_TRUE(DrawTextImage(font, "7", image));
    // The loop below indexes by width and height, so a buffer of another size must stop the test
    // here.
    ASSERT_EQ(image.rgba.size(), static_cast<size_t>(image.width) * image.height * 4);
    int covered = 0, edge = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t alpha = image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
            covered += alpha > 128;
            // The edge sums alpha instead of counting strong pixels, so even one border pixel with
            // alpha 1 fails the test, while covered ignores faint pixels up to 128.
            if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) edge += alpha;
        }
    }
    EXPECT_GT(covered, 40);
    EXPECT_EQ(edge, 0);
    // An empty text reports failure even though the image still holds the picture of the 7.
    EXPECT_FALSE(DrawTextImage(font, "", image));
}
}  // namespace
#endif
