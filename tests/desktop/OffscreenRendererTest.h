#pragma once
// A test fixture that draws a scene with the renderer into the off-screen window and reads the
// pixels back (rows from the bottom, four bytes a pixel).
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/desktop/FrameCapture.h"
#include "app/desktop/Renderer.h"
#include "desktop/OffscreenWindow.h"
#include "support/TestEngine.h"

class OffscreenRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(OffscreenWindow(), nullptr) << "no OpenGL 3.3 context: " << SDL_GetError();
        ASSERT_TRUE(renderer.Init());
        ASSERT_TRUE(capture.Create(OffscreenWidth, OffscreenHeight));
        engine.WriteSceneTable({"Room"});
    }

    std::vector<uint8_t> Draw() {
        capture.Bind();
        renderer.Render(*engine, OffscreenWidth, OffscreenHeight);
        return capture.ReadPixels();
    }
    static const uint8_t* At(const std::vector<uint8_t>& pixels, int x, int y) {
        return &pixels[(static_cast<size_t>(y) * OffscreenWidth + x) * 4];
    }
    static int Brightness(const std::vector<uint8_t>& pixels, int x, int y) {
        const uint8_t* p = At(pixels, x, y);
        return p[0] + p[1] + p[2];
    }

    TestEngine engine;
    Renderer renderer;
    FrameCapture capture;
};
#endif
