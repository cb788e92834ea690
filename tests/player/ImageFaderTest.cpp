#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "player/ImageFader.h"
#include "support/TestEngine.h"

namespace {

// The fader as the location scenes author it: dark until its first frame fades it out.
class FaderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine.WriteSceneTable({"Room"});
        engine.WriteContent("scenes/Room.json", R"({"nodes": [{"name": "FaderCanvas",
            "components": [{"type": "Canvas", "sortingOrder": 50}],
            "children": [{"name": "Fader", "components": [{"type": "Image", "color": "#000000"},
                                                          {"type": "ImageFader", "img": "."}]}]}]})");
        ASSERT_TRUE(engine.Start());
        fader = ImageFader::Instance;
        ASSERT_NE(fader, nullptr);
    }

    // Runs frames for `seconds`, with the calls due at their times, and returns the darkness drawn
    // at each frame.
    std::vector<float> Play(double seconds, const std::vector<std::pair<double, std::function<void()>>>& calls) {
        std::vector<float> drawn;
        size_t next = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            while (next < calls.size() && calls[next].first <= frame / 60.0) calls[next++].second();
            engine.Frames(1);
            drawn.push_back(fader->Alpha());
        }
        return drawn;
    }

    TestEngine engine;
    ImageFader* fader = nullptr;
};

// The biggest rise and fall of the darkness between two frames drawn.
std::pair<float, float> Steps(const std::vector<float>& drawn) {
    float rise = 0, fall = 0;
    for (size_t i = 1; i < drawn.size(); ++i) {
        rise = std::max(rise, drawn[i] - drawn[i - 1]);
        fall = std::max(fall, drawn[i - 1] - drawn[i]);
    }
    return {rise, fall};
}

TEST_F(FaderFixture, ANewFadeTakesOverFromTheDarknessShownAndNeverSnapsToBlack) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::function<void()>>> calls;
        float darkest;  // the darkness the fades lead to
    };
    auto in = [] { ImageFader::Instance->FadeIn(); };
    auto out = [] { ImageFader::Instance->FadeOut(); };
    auto cut = [] { ImageFader::Instance->FadeInOut(1.0f); };
    const Case cases[] = {
        // A location's arrival: the scene's own fade from black, and the level's second one a second later.
        {"arrival", {{1.0, out}}, 1.0f},
        // A cut-scene started three times in quick succession.
        {"cut-scene", {{3.0, cut}, {3.35, cut}, {3.7, cut}}, 1.0f},
        // Fades out while the screen fades in, and a fade in while it fades out.
        {"crossing", {{3.0, in}, {3.5, out}, {3.7, in}, {4.0, out}}, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->Scenes().LoadScene(0);
        engine.Frames(1);
        fader = ImageFader::Instance;
        std::vector<float> drawn = Play(8.0, c.calls);
        auto [rise, fall] = Steps(drawn);
        // A frame of 1/60 s moves the darkness by 1/60 at the default rate.
        EXPECT_LT(rise, 0.02f);
        EXPECT_LT(fall, 0.02f);
        EXPECT_GE(*std::max_element(drawn.begin(), drawn.end()), c.darkest - 0.02f);
        EXPECT_EQ(drawn.back(), 0.0f);
    }
}

TEST_F(FaderFixture, EachFadeEndsAsBeforeWhenNothingElseFades) {
    engine.Frames(1);  // the first frame's fade from black
    engine.Seconds(2.1);
    EXPECT_FALSE(fader->Node().ActiveSelf());
    fader->FadeIn();
    engine.Seconds(1.1);
    EXPECT_GT(fader->Alpha(), 0.98f) << "a fade in stays dark";
    fader->FadeOut();
    engine.Seconds(1.1);
    EXPECT_LT(fader->Alpha(), 0.02f);
    engine.Seconds(1.0);
    EXPECT_FALSE(fader->Node().ActiveSelf());
    fader->FadeInOut(0.5f);
    engine.Seconds(1.2);
    EXPECT_EQ(fader->Alpha(), 1.0f);
    engine.Seconds(1.4);
    EXPECT_EQ(fader->Alpha(), 0.0f);
    engine.Seconds(1.0);
    EXPECT_FALSE(fader->Node().ActiveSelf());
}

}  // namespace
