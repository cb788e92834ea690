/*
 * Checks that a Slider keeps its value within its range and tells its listeners only about real
 * changes, whether the value comes from the scene, from code or from a pointer. Notifications are
 * watched in two ways: the calls authored in the scene go to a CallCounter, and a listener added
 * at run time records the values.
 */
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestScene.h"

namespace {
// The slider spans x 100..1100 in reference pixels; the screen is the reference size.
const char* kSliderScene = R"([
  {"name": "Counter", "components": [{"type": "CallCounter"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Volume", "components": [
      {"type": "Slider", "minValue": 0, "maxValue": 2, "value": 5,
       "onValueChanged": [{"target": "/Counter", "component": "CallCounter", "op": "Count"}]},
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
       "anchoredPosition": [100, 100], "sizeDelta": [1000, 50]}]}]}
])";

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = StartUiScene(kSliderScene);
        ASSERT_TRUE(engine);
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
        // Equal to the reference size, so pointer positions can be given in reference pixels
        // without scaling.
        engine->Get().GetInput().SetScreenSize({1920, 1080});
        slider = Find<Slider>(*engine, "/Canvas/Volume");
        counter = Find<CallCounter>(*engine, "/Counter");
        // Added after the scene has loaded, so it can't hear anything from loading. The counter
        // covers that time.
        slider->ValueChanged.Add([this](float v) { heard.push_back(v); });
    }
    // Owns the scene, and with it the components that the raw pointers below refer to.
    std::unique_ptr<TestEngine> engine;
    Slider* slider = nullptr;
    CallCounter* counter = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, AuthoredValueIsClampedWithoutNotifying) {
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 1.0f);
    // The authored 5 was cut to the maximum of 2, yet the authored call didn't run.
    EXPECT_EQ(counter->calls, 0);
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
    struct Case { float set; float expected; };
    // Starting from 2, the values become 0.5, 0, 0, 2 and 1.25. The second 0 is no change, so four
    // notifications are expected.
    const Case cases[] = {{0.5f, 0.5f}, {-3.0f, 0.0f}, {-1.0f, 0.0f}, {7.0f, 2.0f}, {1.25f, 1.25f}};
    std::vector<float> expectedHeard;
    float previous = slider->Value();
    for (const Case& c : cases) {
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->Value(), c.expected) << c.set;
        if (c.expected != previous) expectedHeard.push_back(c.expected);
        previous = c.expected;
    }
    EXPECT_EQ(heard, expectedHeard);
    EXPECT_EQ(counter->calls, static_cast<int>(expectedHeard.size()));
    // Changes the value, but the call count below must stay where it was.
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    EXPECT_EQ(counter->calls, static_cast<int>(expectedHeard.size()));
}

TEST_F(SliderTest, PointerSetsValueFromHorizontalPosition) {
    UiInput& input = UiInput::Of(engine->Get());
    // (350 - 100) / 1000 is 0.25, and over the range 0 to 2 that gives 0.5.
    input.PointerDown({350, 120});   // a quarter of the way
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    // y 900 is far above the slider, so a drag depends on where it began and not on what lies
    // under the pointer.
    input.PointerMove({1500, 900});  // dragging keeps following, past the end clamps
    EXPECT_FLOAT_EQ(slider->Value(), 2.0f);
    // The release position counts too: (850 - 100) / 1000 * 2 = 1.5.
    input.PointerUp({850, 900});
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
    input.PointerMove({100, 120});   // released: no longer follows
    EXPECT_FLOAT_EQ(slider->Value(), 1.5f);
    // One entry for each of the press, the drag and the release. The move after the release adds
    // none.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 2.0f, 1.5f}));
}
}  // namespace
