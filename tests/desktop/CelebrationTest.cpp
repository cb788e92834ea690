// The shows of joy over the widgets: confetti when the level-complete screen appears, falling for a
// few seconds and then gone; sparkles round a flying reward coin. Needs no GL: the pieces are
// worked out before they are painted.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/Celebration.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {
// Both widgets start inactive, so a test decides when each one appears. The LevelComplete under
// Other is active from the start, which makes it the decoy for the first check: matching by name
// alone would start the shower at once.
constexpr const char* Screens = R"({"nodes": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "LevelComplete", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
    {"name": "Coin", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [200, 100],
       "sizeDelta": [64, 64]},
      {"type": "Image", "color": "#FFD700", "raycastTarget": false},
      {"type": "CoinMove", "directionFactor": 1}]}]},
  {"name": "Other", "children": [{"name": "LevelComplete"}]}
]})";

// Appearances are noticed by calling Update after changing a node, so a test has to call it after
// each change and after each stretch of time before reading the pieces. The Celebration carries
// its state from one Update to the next.
class CelebrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene table and the scene go in before Start, because the tests look up their nodes
        // straight after it.
        engine.WriteSceneTable({"Room"});
        engine.WriteContent("scenes/Room.json", Screens);
        ASSERT_TRUE(engine.Start());
    }
    // Takes full paths from the root, since two nodes share the name LevelComplete.
    SceneNode* Node(const char* path) { return engine->Scenes().FindNode(path); }
    TestEngine engine;
    Celebration celebration;
};
}  // namespace

TEST_F(CelebrationTest, ConfettiFallsWhenTheLevelIsCompleteThenStops) {
    celebration.Update(*engine);
    EXPECT_TRUE(celebration.Confetti().empty()) << "a node of the same name elsewhere is not the screen";
    Node("/Canvas/LevelComplete")->SetActive(true);
    // Updating as soon as the screen is active lets the next second count as time spent falling.
    celebration.Update(*engine);
    engine.Seconds(1.0);
    celebration.Update(*engine);
    ASSERT_GT(celebration.Confetti().size(), 20u);
    size_t onScreen = 0;
    for (const Celebration::Piece& piece : celebration.Confetti()) {
        // The sideways limits leave 60 units beyond either edge of a 1920-wide screen, so pieces
        // may drift a little out of view.
        EXPECT_TRUE(piece.centre.x > -60 && piece.centre.x < 1980) << piece.centre.x;
        onScreen += piece.centre.y > 0 && piece.centre.y < 1080;
        EXPECT_GT(piece.color.a, 0.0f);
    }
    EXPECT_GT(onScreen, 20u) << "a second in, the shower is across the screen";
    // A second later the same pieces have fallen further.
    const float before = celebration.Confetti().front().centre.y;
    engine.Seconds(0.5);
    celebration.Update(*engine);
    ASSERT_FALSE(celebration.Confetti().empty());
    // Heights grow upwards, so falling means a smaller y.
    EXPECT_LT(celebration.Confetti().front().centre.y, before);
    // With the 1.5 seconds already run, this passes the end of the shower whatever its length.
    engine.Seconds(Celebration::ConfettiSeconds);
    celebration.Update(*engine);
    EXPECT_TRUE(celebration.Confetti().empty()) << "the shower is over while the screen stays";
}

TEST_F(CelebrationTest, ConfettiStartsAgainEachTimeTheScreenAppears) {
    SceneNode* complete = Node("/Canvas/LevelComplete");
    complete->SetActive(true);
    celebration.Update(*engine);
    engine.Seconds(Celebration::ConfettiSeconds + 1);
    celebration.Update(*engine);
    ASSERT_TRUE(celebration.Confetti().empty());
    complete->SetActive(false);
    // This Update sees the screen hidden. Without it, the Updates on either side would both find
    // the screen active, and there would be no new appearance to start a second shower.
    celebration.Update(*engine);
    complete->SetActive(true);
    engine.Seconds(0.5);
    celebration.Update(*engine);
    EXPECT_FALSE(celebration.Confetti().empty());
}

TEST_F(CelebrationTest, AFlyingCoinSparklesAroundItself) {
    celebration.Update(*engine);
    EXPECT_TRUE(celebration.Sparkles().empty());
    SceneNode* coin = Node("/Canvas/Coin");
    coin->SetActive(true);
    celebration.Update(*engine);
    ASSERT_FALSE(celebration.Sparkles().empty());
    // The coin is 64 wide, so each glint must lie between 19.2 and 96 units from its centre.
    const Rect rect = RectTransform::RectOf(*coin);
    for (const Celebration::Piece& glint : celebration.Sparkles()) {
        const Vector2 apart = glint.centre - rect.Center();
        EXPECT_LT(apart.Magnitude(), rect.width * 1.5f) << "near the coin";
        EXPECT_GT(apart.Magnitude(), rect.width * 0.3f) << "round it, not over it";
    }
    coin->SetActive(false);
    celebration.Update(*engine);
    EXPECT_TRUE(celebration.Sparkles().empty());
}
#endif
