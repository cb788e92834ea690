// Renders a camera's view into a widget's texture in this process (SDL's off-screen driver, Mesa's
// software renderer) and reads the texture back.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/CameraImageTextures.h"
#include "desktop/OffscreenWindow.h"
#include "platform/kit/CameraImage.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace {
class CameraImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(OffscreenWindow(), nullptr) << "no OpenGL 3.3 context: " << SDL_GetError();
        ASSERT_TRUE(textures.Init());
        engine.WriteSceneTable({"Room"});
        // A lens looking at a red crate, and a picture widget that shows what the lens sees.
        engine.WriteContent("scenes/Room.json", R"({"nodes": [
          {"name": "Lens", "position": [0, 0, -3], "components": [{"type": "Camera", "followLiveCamera": false}]},
          {"name": "Crate", "scale": [3, 3, 1], "components": [{"type": "ShapeRenderer", "color": "#FF0000"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Picture", "components": [
              {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [320, 180]},
              {"type": "Image", "color": "#000000"}, {"type": "CameraImage", "camera": "/Lens", "live": false}]}]}
        ]})");
        ASSERT_TRUE(engine.Start());
        engine.Frames(1);
        picture = engine->Scenes().FindNode("Picture");
        crate = engine->Scenes().FindNode("Crate")->GetComponent<ShapeRenderer>();
    }

    // The colour at the middle of the widget's texture, or an empty vector when it has none.
    std::vector<uint8_t> Middle() {
        textures.Update(*engine, 1920);
        GLuint texture = textures.TextureOf(*picture);
        if (!texture) return {};
        GLint width = 0, height = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        size_t at = (static_cast<size_t>(height / 2) * width + width / 2) * 4;
        return {pixels[at], pixels[at + 1], pixels[at + 2]};
    }
    static bool Reddish(const std::vector<uint8_t>& c) { return c.size() == 3 && c[0] > 90 && c[1] < 40 && c[2] < 40; }
    static bool Bluish(const std::vector<uint8_t>& c) { return c.size() == 3 && c[2] > 90 && c[0] < 40 && c[1] < 40; }

    TestEngine engine;
    CameraImageTextures textures;
    SceneNode* picture = nullptr;
    ShapeRenderer* crate = nullptr;
};

TEST_F(CameraImageTest, AStillPictureKeepsWhatTheCameraSawWhenItCameIntoView) {
    EXPECT_TRUE(Reddish(Middle()));
    crate->SetColor(Color(0, 0, 1, 1));
    EXPECT_TRUE(Reddish(Middle()));
    // Hidden and shown again, it takes a new picture.
    picture->SetActive(false);
    EXPECT_TRUE(Middle().empty());
    picture->SetActive(true);
    EXPECT_TRUE(Bluish(Middle()));
}

TEST_F(CameraImageTest, ALivePictureFollowsTheCamerasView) {
    picture->GetComponent<CameraImage>()->live = true;
    EXPECT_TRUE(Reddish(Middle()));
    crate->SetColor(Color(0, 0, 1, 1));
    EXPECT_TRUE(Bluish(Middle()));
}
}  // namespace
#endif
