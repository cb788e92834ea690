/*
 * Steps the engine frame by frame and watches what tweens hand to their callbacks, after checking
 * the easing curves as plain functions. A tween belongs to an owner component, and killing it, or
 * destroying the owner's node, ends it without a completion call. A tween's time starts with its
 * first frame, so a one second tween takes 60 frames after that one. The callbacks capture locals
 * by reference, so no frame may be stepped with a live tween once those locals are gone.
 */
#include "platform/kit/Tween.h"

#include <gtest/gtest.h>

#include "platform/kit/TweenMove.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace {
// The end of the move is wired to the counter by node path and operation name, so the count shows
// that the event went through the content wiring and not a C++ callback.
const char* kTweenScene = R"([
  {"name": "Counter", "components": [{"type": "CallCounter"}]},
  {"name": "Bar", "components": [{"type": "RectTransform"},
      {"type": "TweenMove", "target": [300, -60], "duration": 1, "ease": 0,
       "onComplete": [{"target": "/Counter", "component": "CallCounter", "op": "Count"}]}]}
])";

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = StartUiScene(kTweenScene);
        ASSERT_TRUE(engine);
        // The message is evaluated only when the assertion fails, so front() is not called on an
        // empty list.
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
        bar = engine->Get().Scenes().FindNode("/Bar");
        owner = bar->GetComponent<RectTransform>();
        counter = Find<CallCounter>(*engine, "/Counter");
    }
    std::unique_ptr<TestEngine> engine;
    SceneNode* bar = nullptr;
    RectTransform* owner = nullptr;
    CallCounter* counter = nullptr;
};

TEST(EaseTest, CurvesAtKnownPoints) {
    struct Case { Ease ease; float t; float expected; };
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75. InOutQuad is 2 * t * t in the first half, 0.125 at
    // 0.25, and its mirror image in the second, 1 - 0.125 = 0.875 at 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},    {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.5f, 0.5f}, {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutQuad, 0.0f, 0.0f},   {Ease::OutQuad, 1.0f, 1.0f},    {Ease::InQuad, 1.0f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " " << c.t;
}

TEST_F(TweenTest, FloatStepsEasedValuesInGameTimeAndCompletesOnce) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad}) {
        std::vector<float> steps;
        int completions = 0;
        Tween::Float(*owner, 10.0f, 20.0f, 1.0f, [&](float v) { steps.push_back(v); }, [&] {
            ++completions;
            EXPECT_FLOAT_EQ(steps.back(), 20.0f);  // the last step comes first
        }).SetEase(ease);
        // The first frame delivers the start value with no time elapsed, so the 30 frames after it
        // are exactly half the duration.
        engine->Frames(1);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_FLOAT_EQ(steps.front(), 10.0f);
        engine->Frames(30);  // half a second later
        // Half-way, Linear gives 10 + 10 * 0.5 = 15 and OutQuad gives 10 + 10 * 0.75 = 17.5.
        EXPECT_NEAR(steps.back(), ease == Ease::Linear ? 15.0f : 17.5f, 1e-3f);
        engine->Frames(40);
        EXPECT_FLOAT_EQ(steps.back(), 20.0f);
        EXPECT_EQ(completions, 1);
        size_t count = steps.size();
        engine->Frames(5);
        EXPECT_EQ(steps.size(), count);
    }
}

TEST_F(TweenTest, TimeScaleStopsTweens) {
    float last = -1;
    Tween::Float(*owner, 0.0f, 1.0f, 1.0f, [&](float v) { last = v; });
    engine->Frames(30);
    engine->Get().GetClock().SetTimeScale(0);
    float paused = last;
    // Enough frames to finish the tween if its time still ran; the check against 1 below shows
    // that it was caught on the way.
    engine->Frames(100);
    EXPECT_FLOAT_EQ(last, paused);
    EXPECT_LT(last, 1.0f);
}

TEST_F(TweenTest, DelayHoldsTheFirstStep) {
    std::vector<float> steps;
    bool done = false;
    Tween::Float(*owner, 0.0f, 1.0f, 0.5f, [&](float v) { steps.push_back(v); }, [&] { done = true; }).SetDelay(0.5f);
    // About 0.42 s, still within the delay, so not even the start value may arrive.
    engine->Frames(25);
    EXPECT_TRUE(steps.empty());
    engine->Frames(20);  // 0.75 s: half-way through
    ASSERT_FALSE(steps.empty());
    EXPECT_NEAR(steps.back(), 0.5f, 0.05f);
    EXPECT_FALSE(done);
    // Now 65 frames, about 1.08 s, past the delay and the duration of half a second each.
    engine->Frames(20);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, KilledTweensStopWithoutCompletion) {
    int steps = 0, completions = 0;
    auto killed = Tween::Float(*owner, 0, 1, 1, [&](float) { ++steps; }, [&] { ++completions; });
    engine->Frames(10);
    EXPECT_TRUE(killed.IsRunning());
    killed.Kill();
    int before = steps;
    // Outlasts the rest of the one second tween, so a completion that survived the kill would show
    // up here.
    engine->Frames(80);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(killed.IsRunning());
}

TEST_F(TweenTest, DestroyingTheOwnerKillsItsTweens) {
    SceneNode* other = engine->Get().Scenes().CreateNode("Other");
    auto* otherOwner = other->AddComponent<RectTransform>();
    int ownerSteps = 0, otherSteps = 0, completions = 0;
    auto handle = Tween::Float(*otherOwner, 0, 1, 1, [&](float) { ++ownerSteps; }, [&] { ++completions; });
    Tween::Int(*owner, 0, 100, 1, [&](int) { ++otherSteps; });
    engine->Frames(10);
    other->Destroy();
    engine->Frames(1);  // destroyed at the end of this frame, after the tween step
    int stepsAtDestroy = ownerSteps;
    engine->Frames(80);
    EXPECT_EQ(ownerSteps, stepsAtDestroy);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_GT(otherSteps, 10);  // the other owner's tween ran on
    // After 91 frames the other tween has finished too, so the count is zero only if both the
    // killed and the finished tween were dropped.
    EXPECT_EQ(Tween::Of(engine->Get()).RunningCount(), 0u);
}

TEST_F(TweenTest, KillAllStopsTheTweensOfOneNode) {
    SceneNode* other = engine->Get().Scenes().CreateNode("Other");
    auto* otherOwner = other->AddComponent<RectTransform>();
    // Empty callbacks will do, since only the handles are asked. KillAll takes a node and finds
    // the tweens through the components on it, and it works at once, without a frame in between.
    auto onBar = Tween::Float(*owner, 0, 1, 1, {});
    auto onOther = Tween::Float(*otherOwner, 0, 1, 1, {});
    Tween::KillAll(*bar);
    EXPECT_FALSE(onBar.IsRunning());
    EXPECT_TRUE(onOther.IsRunning());
}

TEST_F(TweenTest, IntStepsAreWholeNumbersDeliveredOnChange) {
    struct Case { int from, to; Ease ease; std::vector<int> expected; };
    // A second of frames yields far more steps than there are whole numbers, so these short lists
    // show that repeats are held back. The start value is delivered as well, and counting down
    // skips nothing.
    const Case cases[] = {
        {0, 5, Ease::Linear, {0, 1, 2, 3, 4, 5}},
        {100, 103, Ease::OutQuad, {100, 101, 102, 103}},
        {7, 4, Ease::Linear, {7, 6, 5, 4}},
    };
    for (const Case& c : cases) {
        std::vector<int> steps;
        Tween::Int(*owner, c.from, c.to, 1.0f, [&](int v) { steps.push_back(v); }).SetEase(c.ease);
        // Lets the tween finish before steps, which its callback refers to, goes out of scope.
        engine->Frames(70);
        EXPECT_EQ(steps, c.expected) << c.from << " -> " << c.to;
    }
}

TEST_F(TweenTest, MoveAnchoredStartsFromThePositionAfterTheDelay) {
    owner->SetAnchoredPosition({0, 0});
    bool done = false;
    Tween::MoveAnchored(*owner, {100, -50}, 1.0f).SetDelay(0.25f).OnComplete([&] { done = true; });
    engine->Frames(5);
    owner->SetAnchoredPosition({20, 10});  // moved while the tween waits
    engine->Frames(11);                      // 0.25 s after its first frame: starts here
    engine->Frames(30);
    // Half-way from (20, 10) to (100, -50) is (60, -20). A start taken when the tween was created,
    // at (0, 0), would give (50, -25).
    EXPECT_NEAR(owner->AnchoredPosition().x, 60.0f, 0.5f);
    EXPECT_NEAR(owner->AnchoredPosition().y, -20.0f, 0.5f);
    engine->Frames(40);
    EXPECT_EQ(owner->AnchoredPosition(), (Vector2{100, -50}));
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, TweenMoveSlidesToItsTargetAndAnnouncesTheEnd) {
    auto* mover = bar->GetComponent<TweenMove>();
    // Started by operation name, the way wired content calls it.
    ASSERT_TRUE(mover->CallByName("PlayForward", Arg{}));
    engine->Frames(30);
    EXPECT_TRUE(mover->IsPlaying());
    EXPECT_EQ(counter->calls, 0);
    // Played again half-way: starts over from where the bar is.
    mover->SetTarget({0, 0});
    mover->PlayForward();
    engine->Frames(70);
    EXPECT_EQ(owner->AnchoredPosition(), (Vector2{0, 0}));
    // One call and not two: the run that was replaced half-way does not announce an end.
    EXPECT_EQ(counter->calls, 1);
    EXPECT_FALSE(mover->IsPlaying());
}
}  // namespace
