// Runs the recess binary in screenshot mode with SDL's off-screen driver and Mesa's software
// renderer, then reads the picture back.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <stb/stb_image.h>

#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/SharedUI.h"

namespace fs = std::filesystem;

namespace {
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    size_t DistinctColours() const {
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) colours.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
        return colours.size();
    }
};

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome Shell(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { _folder = TestEngine::MakeTempFolder("recess-shot"); }
    void TearDown() override { fs::remove_all(_folder); }

    // Seeded, so what the level draws at random (the try pickup's item) is the same in every run.
    Outcome Screenshot(const fs::path& content, const std::string& script, const std::string& environment = "",
                       const std::string& options = "") {
        fs::path scriptFile = _folder / "script.txt";
        std::ofstream(scriptFile) << script;
        std::string command = "env SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "
                              "ASAN_OPTIONS=detect_leaks=0 " + environment + " '" RECESS_BINARY "' --screenshot '" +
                              Shot().string() + "' --script '" + scriptFile.string() + "' --data '" +
                              (_folder / "data").string() + "' --content '" + content.string() + "' --seed 1 " + options;
        return Shell(command);
    }

    fs::path Shot() const { return _folder / "shot.png"; }

    bool Load(Picture& picture) const {
        int channels = 0;
        unsigned char* data = stbi_load(Shot().c_str(), &picture.width, &picture.height, &channels, 4);
        if (!data) return false;
        picture.rgba.assign(data, data + static_cast<size_t>(picture.width) * picture.height * 4);
        stbi_image_free(data);
        return true;
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        fs::path file = _folder / "content" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    fs::path _folder;
};

// Red, green and blue dominance of a pixel.
bool Reddish(const unsigned char* p) { return p[0] > 80 && p[0] > p[1] * 2 && p[0] > p[2] * 2; }
bool Greenish(const unsigned char* p) { return p[1] > 80 && p[1] > p[0] * 2 && p[1] > p[2] * 2; }
}  // namespace

TEST_F(ScreenshotTest, BootsToTheMainMenuAndWritesAFullSizePicture) {
    Outcome run = Screenshot(TestEngine::BundledContent(), "wait 4\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture;
    ASSERT_TRUE(Load(picture)) << "no PNG at " << Shot();
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}

// A scene of shapes seen from its "Main Camera", placed away from the default view so a picture
// drawn from anywhere else shows nothing at the centre.
TEST_F(ScreenshotTest, DrawsActiveShapesFromTheMainCamera) {
    WriteContent("settings/game.json", R"({"scenes": ["Shapes"]})");
    WriteContent("scenes/Shapes.json", R"({"nodes": [
      {"name": "Main Camera", "position": [10, 0, -5]},
      {"name": "Crate", "position": [10, 0, 0], "scale": [2, 2, 2],
       "components": [{"type": "ShapeRenderer", "shape": 0, "color": "#FF2020"}]},
      {"name": "Ball", "position": [12.5, 0, 0],
       "components": [{"type": "ShapeRenderer", "shape": 1, "color": "#20FF20"}]},
      {"name": "Hidden", "active": false, "position": [7.5, 0, 0],
       "components": [{"type": "ShapeRenderer", "shape": 0, "color": "#2020FF"}]},
      {"name": "Switched Off", "position": [10, 2, 0],
       "components": [{"type": "ShapeRenderer", "enabled": false, "shape": 0, "color": "#FFFF20"}]}
    ]})");
    Outcome run = Screenshot(_folder / "content", "frames 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture;
    ASSERT_TRUE(Load(picture));
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_GT(picture.DistinctColours(), 3u);

    // 5 units away with a 60° view, one unit is about 125 pixels at the centre's depth.
    EXPECT_TRUE(Reddish(picture.At(640, 360))) << "the crate at the centre";
    EXPECT_TRUE(Greenish(picture.At(951, 360))) << "the ball to the right";
    const unsigned char* background = picture.At(5, 5);
    for (auto [x, y] : {std::pair{329, 360}, std::pair{640, 111}}) {
        const unsigned char* p = picture.At(x, y);
        EXPECT_TRUE(p[0] == background[0] && p[1] == background[1] && p[2] == background[2])
            << "an inactive or switched-off shape was drawn at " << x << "," << y;
    }
}

// A level card's picture: the world alone, at the size asked for, without the widgets over it.
TEST_F(ScreenshotTest, AWorldOnlyPictureHasTheSizeAskedForAndNoWidgets) {
    WriteContent("settings/game.json", R"({"scenes": ["Shapes"]})");
    WriteContent("scenes/Shapes.json", R"({"nodes": [
      {"name": "Main Camera", "position": [0, 0, -5]},
      {"name": "Crate", "scale": [2, 2, 2], "components": [{"type": "ShapeRenderer", "shape": 0, "color": "#FF2020"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Sheet", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": "#20FF20"}]}]}
    ]})");
    struct Case {
        const char* options;
        int width, height;
        bool widgets;
    };
    for (const Case& shot : {Case{"", 1280, 720, true}, Case{"--world-only --size 200x120", 200, 120, false},
                             Case{"--size 320x320", 320, 320, true}}) {
        SCOPED_TRACE(shot.options);
        Outcome run = Screenshot(_folder / "content", "frames 2\n", "", shot.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        Picture picture;
        ASSERT_TRUE(Load(picture));
        EXPECT_EQ(picture.width, shot.width);
        EXPECT_EQ(picture.height, shot.height);
        const unsigned char* centre = picture.At(shot.width / 2, shot.height / 2);
        EXPECT_EQ(Greenish(centre), shot.widgets);
        EXPECT_EQ(Reddish(centre), !shot.widgets) << "the crate under the sheet";
    }
}

TEST_F(ScreenshotTest, ASizeOutOfRangeIsRefusedInOneLine) {
    for (const char* size : {"8x8", "320", "320x", "5000x100", "320x200x1"}) {
        Outcome run = Screenshot(TestEngine::BundledContent(), "frames 1\n", "", std::string("--size ") + size);
        EXPECT_NE(run.exitCode, 0) << size;
        EXPECT_NE(run.output.find("--size needs WIDTHxHEIGHT"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(Shot())) << size;
    }
}

TEST_F(ScreenshotTest, TheDeveloperOverlayDrawsOverTheTopLeftOnly) {
    WriteContent("settings/game.json", R"({"scenes": ["Empty"]})");
    WriteContent("scenes/Empty.json", R"({"nodes": [{"name": "Main Camera"}]})");
    Picture plain, overlaid;
    ASSERT_EQ(Screenshot(_folder / "content", "frames 1\n").exitCode, 0);
    ASSERT_TRUE(Load(plain));
    Outcome run = Screenshot(_folder / "content", "frames 1\n", "RECESS_DEV_OVERLAY=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(Load(overlaid));
    EXPECT_EQ(plain.DistinctColours(), 1u);
    EXPECT_GT(overlaid.DistinctColours(), 3u) << "the overlay's panel and text";
    EXPECT_NE(std::memcmp(plain.At(200, 300), overlaid.At(200, 300), 3), 0);
    EXPECT_EQ(std::memcmp(plain.At(1100, 600), overlaid.At(1100, 600), 3), 0);
}

// The chapter buttons are painted on the rectangles the layout gives them: a headless run of the same
// content says where; just inside each edge is the button's colour, just outside the menu's sky.
TEST_F(ScreenshotTest, TheMainMenuPaintsTheChapterButtonsWhereTheLayoutPutsThem) {
    Outcome run = Screenshot(TestEngine::BundledContent(), "wait 4\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Picture picture;
    ASSERT_TRUE(Load(picture));
    ASSERT_EQ(picture.width, 1280);
    EXPECT_GT(picture.DistinctColours(), 20u) << "widgets and text, not a blank screen";

    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Seconds(4);
    ASSERT_EQ(engine->Scenes().ActiveSceneName(), "MainMenu");
    // Colours from the menu content: the button blue, darkened by the lock's veil on locked chapters.
    struct Case {
        const char* button;
        std::array<int, 3> colour;
    };
    const std::array<int, 3> sky = {0x87, 0xCE, 0xEB};
    for (const Case& c : {Case{"Chapter 1", {0x3A, 0x7B, 0xD5}}, Case{"Chapter 2", {0x17, 0x31, 0x55}},
                          Case{"Chapter 3", {0x17, 0x31, 0x55}}}) {
        SCOPED_TRACE(c.button);
        SceneNode* node = engine->Scenes().FindNode(c.button);
        ASSERT_NE(node, nullptr);
        Rect rect = RectTransform::RectOf(*node);
        float left = rect.x * 1280 / 1920, right = rect.XMax() * 1280 / 1920;
        float top = 720 - rect.YMax() * 720 / 1080, bottom = 720 - rect.y * 720 / 1080;
        float midX = (left + right) / 2, midY = (top + bottom) / 2;
        auto expect = [&](float x, float y, const std::array<int, 3>& colour, const char* where) {
            const unsigned char* p = picture.At(static_cast<int>(x), static_cast<int>(y));
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], colour[k], 3) << where << " at " << x << "," << y;
        };
        constexpr float In = 5, Out = 6;
        expect(left + In, midY, c.colour, "inside the left edge");
        expect(right - In, midY, c.colour, "inside the right edge");
        expect(midX, top + In, c.colour, "inside the top edge");
        expect(midX, bottom - In, c.colour, "inside the bottom edge");
        expect(left - Out, midY, sky, "outside the left edge");
        expect(right + Out, midY, sky, "outside the right edge");
        expect(midX, top - Out, sky, "outside the top edge");
        expect(midX, bottom + Out, sky, "outside the bottom edge");
    }
}

// From a fresh install into Chapter 1 level 1, past the opening cut-scene and the objective: the
// follow camera looks at the player, so the body's shirt fills the middle of the picture, and the
// HUD's widgets are painted on the rectangles the layout gives them.
TEST_F(ScreenshotTest, TheFirstLevelShowsThePlayerAndTheHud) {
    Outcome run = Screenshot(TestEngine::BundledContent(), "level 1 1\nclick OK\nwait 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error:"), std::string::npos) << run.output;
    Picture picture;
    ASSERT_TRUE(Load(picture));
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);
    EXPECT_GT(picture.DistinctColours(), 50u) << "a lit room, not a blank screen";

    // Body0's shirt (#E8452C) under the lights: red well above green and blue. Nothing else in the
    // room is that red, so its pixels mark the player.
    auto shirt = [](const unsigned char* p) { return p[0] > 90 && p[0] > p[1] * 2 && p[0] > p[2] * 3; };
    int middle = 0, rest = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (!shirt(picture.At(x, y))) continue;
            // The middle third across, from under the top bar down to the bottom banner.
            bool centre = x > 440 && x < 840 && y > 160 && y < 620;
            (centre ? middle : rest) += 1;
        }
    }
    EXPECT_GT(middle, 800) << "the player's shirt in the middle of the picture";
    EXPECT_GT(middle, rest * 4) << "the shirt is where the camera looks, not off to a side";

    // The same widgets in a headless engine: the pause button from the shared UI, the rest from the
    // room's rig. Rectangles are on the 1920×1080 reference, y up; the picture is 1280×720, y down.
    TestEngine engine(TestEngine::Options{.bundledContent = true});
    ASSERT_TRUE(engine.Start());
    engine.Seconds(4);
    ASSERT_NE(SharedUI::Instance, nullptr);
    SceneNode* pause = SharedUI::Instance->pauseButton.Get();
    ASSERT_NE(pause, nullptr);
    const Rect pauseRect = RectTransform::RectOf(*pause);
    engine->Scenes().LoadScene("ClassRoom");
    engine.Frames(2);
    struct Box {
        float left, top, right, bottom;
        float MidX() const { return (left + right) / 2; }
        float MidY() const { return (top + bottom) / 2; }
    };
    auto onPicture = [](const Rect& rect) {
        return Box{rect.x * 1280 / 1920, 720 - rect.YMax() * 720 / 1080, rect.XMax() * 1280 / 1920,
                   720 - rect.y * 720 / 1080};
    };
    auto boxOf = [&](const char* name) {
        SceneNode* node = engine->Scenes().FindNode(name);
        EXPECT_NE(node, nullptr) << name;
        return onPicture(node ? RectTransform::RectOf(*node) : Rect{});
    };
    auto at = [&](float x, float y) { return picture.At(static_cast<int>(x), static_cast<int>(y)); };
    const std::array<int, 3> blue = {0x3A, 0x7B, 0xD5};
    auto isBlue = [&](const unsigned char* p) {
        return std::abs(p[0] - blue[0]) <= 3 && std::abs(p[1] - blue[1]) <= 3 && std::abs(p[2] - blue[2]) <= 3;
    };
    constexpr float In = 5, Out = 6;

    // The pause button: the button blue just inside each edge, not just outside.
    Box b = onPicture(pauseRect);
    for (auto [x, y] : {std::pair{b.left + In, b.MidY()}, std::pair{b.right - In, b.MidY()},
                        std::pair{b.MidX(), b.top + In}, std::pair{b.MidX(), b.bottom - In}}) {
        EXPECT_TRUE(isBlue(at(x, y))) << "pause button inside its edge at " << x << "," << y;
    }
    for (auto [x, y] : {std::pair{b.right + Out, b.MidY()}, std::pair{b.MidX(), b.bottom + Out}}) {
        EXPECT_FALSE(isBlue(at(x, y))) << "pause button outside its edge at " << x << "," << y;
    }
    // The joystick's handle is 63 % white over the room and its ring 25 %: the handle is bright to
    // its edges, and brighter than the ring just outside it.
    Box handle = boxOf("Handle");
    for (auto [x, y] : {std::pair{handle.left + In, handle.MidY()}, std::pair{handle.right - In, handle.MidY()},
                        std::pair{handle.MidX(), handle.top + In}}) {
        const unsigned char* p = at(x, y);
        for (int k = 0; k < 3; ++k) EXPECT_GE(p[k], 158) << "joystick handle at " << x << "," << y;
    }
    const unsigned char* inside = at(handle.MidX(), handle.bottom - In);
    const unsigned char* ring = at(handle.MidX(), handle.bottom + Out);
    EXPECT_GT(inside[0] + inside[1] + inside[2], ring[0] + ring[1] + ring[2] + 60) << "handle over the ring";
    // The action button shows only near something to act on, and the sprint button only after the
    // tutorial's sprint hint: neither at the start.
    for (const char* hidden : {"ActionButton", "SprintButton"}) {
        Box box = boxOf(hidden);
        EXPECT_FALSE(isBlue(at(box.MidX(), box.top + In))) << hidden << " was painted";
    }
}

TEST_F(ScreenshotTest, AWindowWithoutADisplaySaysSoInOneLine) {
    Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" RECESS_BINARY "' --data '" +
                    (_folder / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "recess: no display available; run with --headless\n");
}
#endif
