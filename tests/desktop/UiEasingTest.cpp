/*
 * Drives pop-up fades with hand-picked frame times, so the opacities expected are exact and do not
 * depend on a real clock. BeginFrame takes the time and the list of pop-ups and compares their
 * active state with the frame before; OpacityOf, PopUpOf and Closing then answer for that frame. A
 * change made with SetActive therefore shows after the next BeginFrame.
 */
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/UiEasing.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
TEST(UiEasing, APopUpFadesInOverItsFirstMomentsAndAgainWhenShownAgain) {
    TestEngine engine;
    engine.WriteSceneTable({"Screen"});
    engine.WriteContent("scenes/Screen.json", R"({"nodes": [{"name": "Canvas", "children": [
        {"name": "PopUp", "active": false, "children": [{"name": "Close"}]}, {"name": "HUD"}]}]})");
    ASSERT_TRUE(engine.Start());
    SceneNode* popUp = engine->Scenes().FindNode("/Canvas/PopUp");
    SceneNode* button = engine->Scenes().FindNode("/Canvas/PopUp/Close");
    SceneNode* hud = engine->Scenes().FindNode("/Canvas/HUD");
    ASSERT_TRUE(popUp && button && hud);
    UiEasing easing;
    std::vector<const SceneNode*> popUps{popUp};

    // A frame with the pop-up still hidden must come first. Without it the pop-up would count as
    // already up on the first frame and show whole.
    easing.BeginFrame(1.0, popUps);
    popUp->SetActive(true);
    struct Step {
        double now;
        float opacity;
    };
    // The fade starts at the frame that first sees the pop-up, at 2.0. It takes 0.2 s and is
    // faster at its start: 0.75 is reached halfway.
    for (Step step : {Step{2.0, 0.0f}, Step{2.1, 0.75f}, Step{2.2, 1.0f}, Step{3.0, 1.0f}}) {
        easing.BeginFrame(step.now, popUps);
        EXPECT_NEAR(easing.OpacityOf(*button), step.opacity, 1e-4) << step.now;
        EXPECT_NEAR(easing.OpacityOf(*popUp), step.opacity, 1e-4) << step.now;
        EXPECT_EQ(easing.OpacityOf(*hud), 1.0f) << "outside the pop-up";
    }
    EXPECT_EQ(easing.PopUpOf(*button), popUp);
    EXPECT_EQ(easing.PopUpOf(*hud), nullptr);

    // Closed, it fades out over as long.
    popUp->SetActive(false);
    // The way out starts slowly: halfway through, 0.75 is still left.
    for (Step step : {Step{3.5, 1.0f}, Step{3.6, 0.75f}}) {
        easing.BeginFrame(step.now, popUps);
        auto closing = easing.Closing();
        ASSERT_EQ(closing.size(), 1u) << step.now;
        EXPECT_EQ(closing[0].first, popUp);
        EXPECT_NEAR(closing[0].second, step.opacity, 1e-4) << step.now;
        EXPECT_EQ(easing.PopUpOf(*button), nullptr);
    }
    easing.BeginFrame(3.75, popUps);
    EXPECT_TRUE(easing.Closing().empty());

    popUp->SetActive(true);
    easing.BeginFrame(4.0, popUps);
    EXPECT_NEAR(easing.OpacityOf(*button), 0.0f, 1e-4) << "shown again, it fades in again";
    EXPECT_TRUE(easing.Closing().empty());
}

TEST(UiEasing, APopUpUpWhenTheFirstFrameIsDrawnShowsWhole) {
    TestEngine engine;
    engine.WriteSceneTable({"Screen"});
    engine.WriteContent("scenes/Screen.json", R"({"nodes": [{"name": "PopUp", "children": [{"name": "Label"}]}]})");
    ASSERT_TRUE(engine.Start());
    SceneNode* popUp = engine->Scenes().FindNode("/PopUp");
    ASSERT_NE(popUp, nullptr);
    UiEasing easing;
    easing.BeginFrame(7.0, {popUp});
    EXPECT_EQ(easing.OpacityOf(*engine->Scenes().FindNode("/PopUp/Label")), 1.0f);
}

TEST(UiEasing, TheFaderIsPaintedOnAnEaseInOutCurve) {
    struct Case {
        float alpha, painted;
    };
    // The factor is multiplied by the alpha when painting, so the product is checked. At 0.25 the
    // factor is 0.5, giving 0.125; at 0.75 it is above 1.
    for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.125f}, Case{0.5f, 0.5f}, Case{0.75f, 0.875f}, Case{1.0f, 1.0f}})
        EXPECT_NEAR(c.alpha * UiEasing::FaderOpacity(c.alpha), c.painted, 1e-5) << c.alpha;
}
}  // namespace
#endif
