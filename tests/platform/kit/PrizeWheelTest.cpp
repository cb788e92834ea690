/*
 * Tests the weighted pick on its own with many random draws, then plays rounds on a wheel loaded
 * from a JSON scene. Each slot names the wheel's node as its collector through the path "..", so
 * the outcome of a round can be read from the pointers stored there. Only S2 has a weight above
 * zero in that scene, which makes the winner certain without a seed.
 */
#include "platform/kit/PrizeWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Random.h"
#include "platform/kit/PrizeWheelRewardCollector.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {

TEST(PrizeWheel, WeightedPickFollowsTheWeightsAndNeverPicksAZeroWeight) {
    struct Case {
        std::vector<float> weights;
        std::vector<double> expected;  // share of the draws per slot
    };
    // A negative weight counts as zero, so {-2, 2} expects {0, 1}. The last case sums to 50, which
    // gives shares of 20/50 = 0.4, 5/50 = 0.1 and so on.
    const std::vector<Case> cases = {
        {{1, 3}, {0.25, 0.75}},
        {{0, 1, 0}, {0, 1, 0}},
        {{-2, 2}, {0, 1}},
        {{20, 5, 15, 10}, {0.4, 0.1, 0.3, 0.2}},
    };
    for (const Case& c : cases) {
        Random random(42);
        std::vector<int> counts(c.weights.size(), 0);
        // The standard deviation of a share is at most sqrt(0.25 / 20000), about 0.0035, so the
        // tolerance of 0.015 is more than four deviations wide.
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            int pick = PrizeWheel::PickWeighted(c.weights, random);
            // Ends the test on a -1, which the cast below would turn into a huge index.
            ASSERT_GE(pick, 0);
            ++counts[static_cast<size_t>(pick)];
        }
        for (size_t i = 0; i < counts.size(); ++i)
            EXPECT_NEAR(counts[i] / static_cast<double>(draws), c.expected[i], 0.015) << "slot " << i;
    }
    Random random(1);
    EXPECT_EQ(PrizeWheel::PickWeighted({}, random), -1);
    EXPECT_EQ(PrizeWheel::PickWeighted({0, 0}, random), -1);
}

class CountingCollector : public PrizeWheelRewardCollector {
public:
    std::vector<PrizeWheelSlot*> received;
    void Collect(PrizeWheelSlot& slot) override { received.push_back(&slot); }
};

class WheelSpin : public ::testing::Test {
protected:
    void SetUp() override {
        engine.WriteSceneTable({"Wheel"});
        std::string slots;
        // Gives S0 to S3 the weights 0, 0, 1, 0; the comma goes before each slot but the first to
        // keep the array valid.
        for (int i = 0; i < 4; ++i) {
            slots += std::string(i ? "," : "") + R"({"name": "S)" + std::to_string(i) +
                     R"(", "components": [{"type": "RectTransform"}, {"type": "PrizeWheelSlot", "collector": "..", "weight": )" +
                     (i == 2 ? "1" : "0") + "}]}";
        }
        engine.WriteContent("scenes/Wheel.json", R"({"nodes": [{"name": "Wheel", "components": [
            {"type": "RectTransform"}, {"type": "CountingCollector"},
            {"type": "PrizeWheel", "slots": ["S0", "S1", "S2", "S3"], "radius": 200, "pointerAngle": 90, "spinSeconds": 4}],
            "children": [)" + slots + "]}]}");
        // Has to come before Start, because the scene names this type.
        engine->GetRegistry().Component<CountingCollector, PrizeWheelRewardCollector>("CountingCollector");
        ASSERT_TRUE(engine.Start());
        wheelNode = engine->Scenes().FindNode("Wheel");
        wheel = wheelNode->GetComponent<PrizeWheel>();
        collector = wheelNode->GetComponent<CountingCollector>();
    }
    Vector2 PositionOf(const char* slot) {
        return engine->Scenes().FindNode(slot)->GetComponent<RectTransform>()->AnchoredPosition();
    }
    TestEngine engine;
    SceneNode* wheelNode = nullptr;
    PrizeWheel* wheel = nullptr;
    CountingCollector* collector = nullptr;
};

TEST_F(WheelSpin, SlowsDownToRestWithTheWinnerAtThePointerThenHandsOverItsRewardOnce) {
    ASSERT_TRUE(wheel->StartRound());
    EXPECT_FALSE(wheel->StartRound());  // one round at a time
    engine.Seconds(1.0);
    Vector2 early = PositionOf("S0");
    engine.Seconds(1.0);
    Vector2 later = PositionOf("S0");
    EXPECT_TRUE(wheel->IsSpinning());
    EXPECT_GT(std::hypot(later.x - early.x, later.y - early.y), 1.0f);  // the slots move on screen
    EXPECT_TRUE(collector->received.empty());
    // Brings the total to 4.2 s, just past spinSeconds.
    engine.Seconds(2.2);
    EXPECT_FALSE(wheel->IsSpinning());
    ASSERT_EQ(collector->received.size(), 1u);
    EXPECT_EQ(collector->received[0]->Node().Name(), "S2");
    // A pointer angle of 90 degrees at radius 200 is (200 cos 90, 200 sin 90) = (0, 200), straight
    // above the centre.
    Vector2 rest = PositionOf("S2");
    EXPECT_NEAR(rest.x, 0.0f, 0.5f);
    EXPECT_NEAR(rest.y, 200.0f, 0.5f);
    engine.Seconds(5.0);
    EXPECT_EQ(collector->received.size(), 1u);
    EXPECT_FALSE(wheel->StartRound());  // until the wheel opens again
    // Switching the node off and on opens the wheel again and so allows a new round.
    wheelNode->SetActive(false);
    wheelNode->SetActive(true);
    EXPECT_TRUE(wheel->StartRound());
}

TEST_F(WheelSpin, NoSlotThatCanWinMeansNoSpinAndOneLogLine) {
    for (const auto& slot : wheel->slots) slot->weight = 0;
    EXPECT_FALSE(wheel->StartRound());
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_TRUE(engine.LoggedContaining("has no slot that can win"));
    // An empty slot list is refused just like one whose weights are all zero.
    wheel->slots.clear();
    EXPECT_FALSE(wheel->StartRound());
    engine.Seconds(5.0);
    EXPECT_TRUE(collector->received.empty());
}

}  // namespace
