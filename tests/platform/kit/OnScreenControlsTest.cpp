#include <gtest/gtest.h>

#include "platform/kit/Joystick.h"
#include "platform/kit/TouchPad.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestScene.h"

namespace {
// Reference rectangles (the screen is half the reference size, so screen points are halved):
// Fire button 0..200 x 0..200; Stick 300..700 x 0..400 with its handle centred (no image on the
// stick itself); Pad 1000..1800 x 0..600 holding a Jump button at its bottom-left 1000..1100 x 0..100;
// Look, a second pad with its own axis names, 0..200 x 800..1000.
const char* kControlsScene = R"([
  {"name": "Counter", "components": [{"type": "CallCounter"}]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "Fire", "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 1}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]}]},
    {"name": "Stick", "components": [{"type": "Joystick", "handle": "Handle", "handleRange": 100},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [300, 0], "sizeDelta": [400, 400]}],
     "children": [{"name": "Handle", "components": [{"type": "Image"},
        {"type": "RectTransform", "anchoredPosition": [10, 0], "sizeDelta": [120, 120]}]}]},
    {"name": "Pad", "components": [{"type": "Image", "color": [1, 1, 1, 0]}, {"type": "TouchPad", "sensitivity": 0.5},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [1000, 0], "sizeDelta": [800, 600]}],
     "children": [{"name": "Jump", "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 2}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]}]}]},
    {"name": "Look", "components": [{"type": "TouchPad", "sensitivity": 1,
        "horizontalAxisName": "LookX", "verticalAxisName": "LookY"},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [0, 800], "sizeDelta": [200, 200]}]}
  ]}
])";

// Reference points.
const Vector2 kStickCentre{500, 200}, kPadMiddle{1400, 300}, kJump{1050, 50}, kFire{100, 100};

// Loads the scene above for each test and offers pointer helpers that take reference coordinates.
// The raw pointers refer to objects inside engine and are valid only as long as it lives.
class OnScreenControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = StartUiScene(kControlsScene);
        ASSERT_TRUE(engine);
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
        // Has to match the factor in Screen(). With another size, the halved points would miss the
        // controls they are meant for.
        engine->Get().GetInput().SetScreenSize({960, 540});
        ui = &UiInput::Of(engine->Get());
        stick = Find<Joystick>(*engine, "/Hud/Stick");
        pad = Find<TouchPad>(*engine, "/Hud/Pad");
        counter = Find<CallCounter>(*engine, "/Counter");
        // A fatal failure here makes gtest skip the test body, so the tests can use these pointers
        // without checking them.
        ASSERT_TRUE(stick && pad && counter);
    }
    // The stick's centre at (500, 200), for example, is pressed at screen point (250, 100).
    static Vector2 Screen(Vector2 reference) { return reference * 0.5f; }
    void Down(Vector2 reference) { ui->PointerDown(Screen(reference)); }
    void Move(Vector2 reference) { ui->PointerMove(Screen(reference)); }
    void Up(Vector2 reference) { ui->PointerUp(Screen(reference)); }
    float Axis(const char* name) { return engine->Get().GetInput().GetAxis(name); }
    // Stands in for a keyboard or mouse front-end, which writes the same axes as the controls.
    void SetAxis(const char* name, float value) { engine->Get().GetInput().SetAxis(name, value); }
    // The position is relative to the handle's anchor, so at rest it is the authored (10, 0).
    Vector2 HandlePosition() {
        return Find<RectTransform>(*engine, "/Hud/Stick/Handle")->AnchoredPosition();
    }

    std::unique_ptr<TestEngine> engine;
    UiInput* ui = nullptr;
    Joystick* stick = nullptr;
    TouchPad* pad = nullptr;
    CallCounter* counter = nullptr;
};

struct DragCase {
    const char* name;
    Vector2 offset;  // reference pixels from the press point
    Vector2 expected;
};
// gtest finds this overload by argument type and prints the case name in failures instead of the
// raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class JoystickDrag : public OnScreenControlsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDrag, OffsetOverRangeGivesAxesClampedToUnitLength) {
    const DragCase& c = GetParam();
    // This lands on (440, 230), just left of the handle, which spans 450 to 570. Deflection counts
    // from the press point, so the off-centre start adds nothing to the axes.
    Vector2 press = kStickCentre + Vector2{-60, 30};  // anywhere on the area, not only the handle
    Down(press);
    Move(press + c.offset);
    engine->Frames(1);
    // The offset is divided by the handle range of 100, so 50 gives 0.5. Longer drags keep their
    // direction at length 1: (300, 400) is 500 long and becomes (0.6, 0.8).
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-4f);
    EXPECT_NEAR(Axis("Horizontal"), c.expected.x, 1e-4f);
    EXPECT_NEAR(Axis("Vertical"), c.expected.y, 1e-4f);
    // The handle moves from its rest at (10, 0).
    EXPECT_NEAR(HandlePosition().x, 10 + c.expected.x * 100, 1e-2f);
    EXPECT_NEAR(HandlePosition().y, c.expected.y * 100, 1e-2f);
}

// In the last case the pointer ends at x = 440 - 600 = -160, far outside the stick, and the drag
// still counts.
INSTANTIATE_TEST_SUITE_P(Kit, JoystickDrag,
                         ::testing::Values(DragCase{"half_right", {50, 0}, {0.5f, 0}},
                                           DragCase{"full_down", {0, -100}, {0, -1}},
                                           DragCase{"beyond_range_right", {300, 0}, {1, 0}},
                                           DragCase{"beyond_range_diagonal", {300, 400}, {0.6f, 0.8f}},
                                           DragCase{"inside_diagonal", {-30, 40}, {-0.3f, 0.4f}},
                                           DragCase{"outside_the_area", {-600, 0}, {-1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The joystick writes its axes while it is held and once more on release. Outside a drag it has to
// leave them to other input sources.
TEST_F(OnScreenControlsTest, JoystickReleasePublishesZeroOnceAndLeavesKeyboardAxesAlone) {
    SetAxis("Horizontal", 0.4f);  // a keyboard front-end before any touch
    engine->Frames(2);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.4f);

    Down(kStickCentre);
    Move(kStickCentre + Vector2{0, 80});
    SetAxis("Vertical", 0.1f);  // while held, the joystick wins every frame
    engine->Frames(1);
    // The drag of 80 over a range of 100 replaces the 0.1 written just before. Horizontal drops
    // from 0.4 to 0 because a held stick publishes both axes.
    EXPECT_NEAR(Axis("Vertical"), 0.8f, 1e-4f);
    EXPECT_NEAR(Axis("Horizontal"), 0.0f, 1e-4f);

    Up(kStickCentre + Vector2{0, 80});
    // No frame runs between the release and these checks, so the zeros and the handle's return
    // must come from the release itself.
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.0f);
    EXPECT_NEAR(HandlePosition().x, 10.0f, 1e-4f);
    EXPECT_NEAR(HandlePosition().y, 0.0f, 1e-4f);

    SetAxis("Vertical", -1.0f);
    // Three frames would expose a joystick that keeps publishing zero after its release.
    engine->Frames(3);
    EXPECT_FLOAT_EQ(Axis("Vertical"), -1.0f);
}

TEST_F(OnScreenControlsTest, JoystickBecomingInactiveEndsTheDrag) {
    Down(kStickCentre);
    Move(kStickCentre + Vector2{100, 0});
    engine->Frames(1);
    ASSERT_FLOAT_EQ(Axis("Horizontal"), 1.0f);
    stick->Node().SetActive(false);
    // Read without stepping a frame: going inactive must clear the axis at once, or a character
    // would keep running after its controls are hidden.
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.0f);
    Move(kStickCentre + Vector2{-100, 0});
    engine->Frames(1);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);

    // Shown again with the finger still down: no drag resumes until a new press.
    stick->Node().SetActive(true);
    Move(kStickCentre + Vector2{50, 0});
    engine->Frames(1);
    EXPECT_FALSE(stick->IsDragging());
    // Ends the press that began before the stick was hidden, so that the following Down counts as
    // a new one.
    Up(kStickCentre);
    Down(kStickCentre);
    Move(kStickCentre + Vector2{0, 50});
    // The stick's own value follows the move directly, with no frame needed. Only the published
    // axes wait for one.
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-4f);
}

TEST_F(OnScreenControlsTest, PadPublishesWhatWasDraggedEachFrame) {
    Down(kPadMiddle);
    // A press alone is not movement, so the first frame publishes zero wherever on the pad the
    // finger landed.
    engine->Frames(1);
    EXPECT_FLOAT_EQ(pad->AxisX(), 0.0f);

    Move(kPadMiddle + Vector2{10, 0});
    Move(kPadMiddle + Vector2{30, -8});  // two moves in one frame add up
    engine->Frames(1);
    EXPECT_NEAR(pad->AxisX(), 15.0f, 1e-4f);  // 30 px x 0.5
    // The steps (10, 0) and (20, -8) sum to (30, -8). Sensitivity 0.5 turns the vertical part into
    // -4.
    EXPECT_NEAR(pad->AxisY(), -4.0f, 1e-4f);
    EXPECT_NEAR(Axis("Mouse X"), 15.0f, 1e-4f);
    EXPECT_NEAR(Axis("Mouse Y"), -4.0f, 1e-4f);

    // The pad reports movement and not position, so a still finger has to give zero in the next
    // frame.
    engine->Frames(1);  // held still
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), 0.0f);

    Move(kPadMiddle + Vector2{-370, 500});  // beyond the pad: the drag goes on
    engine->Frames(1);
    // Counted from the last move, not from the press: from (1430, 292) to (1030, 800) is (-400,
    // 508), and half of that is (-200, 254).
    EXPECT_NEAR(Axis("Mouse X"), -200.0f, 1e-3f);
    EXPECT_NEAR(Axis("Mouse Y"), 254.0f, 1e-3f);

    // The pointer is released far from its last position, and that jump must not show up as
    // movement.
    Up(kPadMiddle);
    EXPECT_FLOAT_EQ(pad->AxisX(), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse Y"), 0.0f);
    SetAxis("Mouse X", 2.0f);  // mouse look on a desktop
    engine->Frames(2);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 2.0f);
}

TEST_F(OnScreenControlsTest, PadUsesItsAuthoredAxisNames) {
    SetAxis("Mouse X", 3.0f);
    // The point lies on Look, whose sensitivity is 1, so the move by (12, -5) arrives unscaled on
    // LookX and LookY.
    Down({100, 900});
    Move({112, 895});
    engine->Frames(1);
    EXPECT_NEAR(Axis("LookX"), 12.0f, 1e-4f);
    EXPECT_NEAR(Axis("LookY"), -5.0f, 1e-4f);
    // The other pad is not being dragged, so it must not overwrite the mouse axis that it would
    // publish to.
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 3.0f);
    EXPECT_FALSE(pad->IsDragging());
    Up({112, 895});
    EXPECT_FLOAT_EQ(Axis("LookX"), 0.0f);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 3.0f);
}

TEST_F(OnScreenControlsTest, NearestHandlerTakesThePressAndButtonsStillClick) {
    // A button inside the pad is nearer than the pad.
    auto* jump = Find<Button>(*engine, "/Hud/Pad/Jump");
    Down(kJump);
    EXPECT_TRUE(jump->IsPressed());
    EXPECT_FALSE(pad->IsDragging());
    Up(kJump);
    EXPECT_EQ(counter->calls, 1);
    // Jump passes 2 and Fire passes 1, so the last argument tells which of the two buttons was
    // clicked.
    EXPECT_EQ(counter->lastArg, 2);

    Down(kFire);
    Up(kFire);
    EXPECT_EQ(counter->calls, 2);
    EXPECT_EQ(counter->lastArg, 1);

    // The handle image is hit; the joystick above it takes the press.
    Down(kStickCentre);
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_FALSE(pad->IsDragging());
    // A drag that ends over a button does not click it.
    Move(kFire);
    // The press began on the stick, so Fire gets only the release, and the count stays at 2.
    Up(kFire);
    EXPECT_EQ(counter->calls, 2);
    EXPECT_FALSE(stick->IsDragging());
}

// A disabled pad must stop being a target for presses, while an image on the same node goes on
// taking them.
TEST_F(OnScreenControlsTest, DisabledComponentNeitherCatchesNorDrags) {
    pad->SetEnabled(false);
    Down(Vector2{100, 900});  // Look pad, which has no image, only its drag target
    EXPECT_STREQ(ui->HitTest(Screen({100, 900}))->Name().c_str(), "Look");
    Up(Vector2{100, 900});
    // With its only target switched off, Look has nothing left to hit, so the same point now finds
    // no node.
    Find<TouchPad>(*engine, "/Hud/Look")->SetEnabled(false);
    EXPECT_EQ(ui->HitTest(Screen({100, 900})), nullptr);
    // The disabled pad keeps its transparent image, which still blocks without dragging.
    EXPECT_STREQ(ui->HitTest(Screen(kPadMiddle))->Name().c_str(), "Pad");
    Down(kPadMiddle);
    Move(kPadMiddle + Vector2{40, 0});
    engine->Frames(1);
    EXPECT_FALSE(pad->IsDragging());
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
}
}  // namespace

// Three fingers at once, as on a phone: each keeps its own press, and lifting one leaves the others.
TEST_F(OnScreenControlsTest, FingersHoldTheStickThePadAndAButtonAtOnce) {
    constexpr long long Thumb = 1, Finger = 2, Other = 3;
    auto* fire = Find<Button>(*engine, "/Hud/Fire");
    ui->PointerDown(Screen(kStickCentre), Thumb);
    ui->PointerMove(Screen(kStickCentre + Vector2{100, 0}), Thumb);
    ui->PointerDown(Screen(kPadMiddle), Finger);
    ui->PointerDown(Screen(kFire), Other);
    ui->PointerMove(Screen(kPadMiddle + Vector2{40, 0}), Finger);
    engine->Frames(1);
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_TRUE(pad->IsDragging());
    EXPECT_TRUE(fire->IsPressed());
    EXPECT_NEAR(Axis("Horizontal"), 1.0f, 1e-4f);
    EXPECT_NEAR(Axis("Mouse X"), 20.0f, 1e-4f);

    // The button's finger lifts: it clicks, and the stick and pad carry on.
    ui->PointerUp(Screen(kFire), Other);
    EXPECT_EQ(counter->calls, 1);
    engine->Frames(1);
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_TRUE(pad->IsDragging());
    EXPECT_NEAR(Axis("Horizontal"), 1.0f, 1e-4f);

    // A move of a finger that is not down, and a second release, change nothing.
    ui->PointerMove(Screen(kStickCentre), Other);
    ui->PointerUp(Screen(kFire), Other);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_TRUE(stick->IsDragging());

    ui->PointerUp(Screen(kStickCentre + Vector2{100, 0}), Thumb);
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_TRUE(pad->IsDragging());
    EXPECT_TRUE(ui->IsPointerDown());
    ui->PointerUp(Screen(kPadMiddle), Finger);
    EXPECT_FALSE(ui->IsPointerDown());
}
