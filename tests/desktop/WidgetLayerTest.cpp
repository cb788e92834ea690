// Draws small user interfaces with the widget and advert layers in this process (SDL's off-screen
// driver, Mesa's software renderer) and reads the pixels back; and drives the desktop controls.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/desktop/AdvertLayer.h"
#include "app/desktop/CameraView.h"
#include "app/desktop/DesktopControls.h"
#include "app/desktop/FrameCapture.h"
#include "app/desktop/UiPainter.h"
#include "app/desktop/WidgetLayer.h"
#include "platform/base/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/sim/AdSimulation.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"
#include "player/Controls.h"
#include "desktop/OffscreenWindow.h"
#include "support/TestEngine.h"
#include "ui/GamePlayUIManager.h"

namespace {
// Each test writes its content, calls Start to load a one-canvas scene, then Draw to render it
// into an off-screen picture, and reads colours back with At and Black. Points are given in the
// 1920 by 1080 reference resolution with y upward, whatever the size of the picture. Content files
// must be written before Start, and At needs a Draw first.
class WidgetLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The OpenGL context must exist before the painter and the capture create their resources.
        // The engine is not started here, so a test can still add files such as a skin.
        ASSERT_NE(OffscreenWindow(), nullptr) << "no OpenGL 3.3 context: " << SDL_GetError();
        ASSERT_TRUE(painter.Init());
        ASSERT_TRUE(capture.Create(OffscreenWidth, OffscreenHeight));
        engine.WriteSceneTable({"Screen"});
    }

    // A scene of one canvas holding these widget nodes, over a black background image.
    bool Start(const std::string& widgets, const std::string& more = "") {
        // `widgets` become children of the canvas, after the background; `more` become further
        // root nodes, such as other canvases or cameras. Both are JSON objects joined by commas,
        // with no comma at the start, and either may be empty. The background is no raycast
        // target, so a pointer that misses the widgets hits nothing.
        engine.WriteContent("scenes/Screen.json", R"({"nodes": [
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Background", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              {"type": "Image", "color": "#000000", "raycastTarget": false}]})" +
                                                     (widgets.empty() ? "" : ", " + widgets) + "]}" +
                                                     (more.empty() ? "" : ", " + more) + "]}");
        if (!engine.Start()) return false;
        // The input's screen must match the picture, so that a point converted by
        // ReferenceToScreen lands on the pixel that At reads.
        engine->GetInput().SetScreenSize(Vector2(OffscreenWidth, OffscreenHeight));
        engine.Frames(1);
        return true;
    }

    // Adverts are drawn after the widgets so that they cover them. The pixels are replaced each
    // time, so a pointer taken from At must not be used after the next Draw.
    void Draw() {
        capture.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        widgets.Draw(*engine, OffscreenWidth, OffscreenHeight);
        adverts.Draw(*engine, OffscreenWidth, OffscreenHeight);
        pixels = capture.ReadPixels();
    }
    // The pixel at a reference-resolution point.
    const uint8_t* At(float x, float y) const {
        // One pixel covers 6 by 6 reference units, and the rows read back run from the top, so y
        // is flipped: (960, 540) is column 160, row 89. x must be at least 0 and below 1920, y at
        // least 0 and below 1080, or the index leaves the picture.
        int px = static_cast<int>(x / 6), py = OffscreenHeight - 1 - static_cast<int>(y / 6);
        return &pixels[(static_cast<size_t>(py) * OffscreenWidth + px) * 4];
    }
    // Each channel may be a few steps above zero, to allow for rounding. Alpha is not looked at.
    bool Black(float x, float y) const {
        const uint8_t* p = At(x, y);
        return p[0] < 8 && p[1] < 8 && p[2] < 8;
    }
    // The node must exist, since the result of FindNode is used directly; a node without a Button
    // gives null.
    Button* ButtonOn(const std::string& name) { return engine->Scenes().FindNode(name)->GetComponent<Button>(); }

    TestEngine engine;
    UiPainter painter;
    // Both layers are built from the painter, so it has to be declared before them: members are
    // constructed in order of declaration and destroyed in reverse.
    WidgetLayer widgets{painter};
    AdvertLayer adverts{painter};
    FrameCapture capture;
    std::vector<uint8_t> pixels;
};

// Builds the JSON of one node. `rect` holds the fields of its RectTransform and `components` any
// further components, both without a comma at the start; an empty `components` leaves a bare
// rectangle.
std::string Box(const std::string& name, const std::string& rect, const std::string& components) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", )" + rect + "}" +
           (components.empty() ? "" : ", " + components) + "]}";
}
}  // namespace

TEST_F(WidgetLayerTest, AnImageFillsItsShareFromTheLeftInItsColourAndAlpha) {
    // "Half" covers the upper half of the screen and is filled up to x 960, so x 400 is red and x
    // 1500 shows the background. "Faint" covers the lower half, where white at alpha 0.5 over
    // black gives about 128.
    ASSERT_TRUE(Start(Box("Half", R"("anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0])",
                          R"({"type": "Image", "color": "#FF0000", "fillAmount": 0.5})") +
                      ", " +
                      Box("Faint", R"("anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [0, 0])",
                          R"({"type": "Image", "color": [1, 1, 1, 0.5]})")));
    Draw();
    EXPECT_GT(At(400, 800)[0], 240);
    EXPECT_LT(At(400, 800)[1], 10);
    EXPECT_TRUE(Black(1500, 800)) << "beyond the fill";
    EXPECT_NEAR(At(960, 270)[0], 128, 3) << "half-transparent white over black";
}

// The fader's canvas is the lowest, yet its image covers the widgets of every other canvas.
TEST_F(WidgetLayerTest, CanvasesDrawBySortingOrderAndTheFaderLast) {
    std::string full = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";
    // The canvas with the higher order is listed first, so drawing in scene order would leave
    // green on top and fail.
    std::string canvases =
        R"({"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [)" +
        Box("Red", full, R"({"type": "Image", "color": "#FF0000"})") + "]}, " +
        R"({"name": "Middle", "components": [{"type": "Canvas", "sortingOrder": 1}], "children": [)" +
        Box("Green", full, R"({"type": "Image", "color": "#00FF00"})") + "]}";
    // The fader covers only the upper half, so the lower half still shows how the other two
    // canvases are ordered. Its order of -5 would put it beneath them if sorting alone decided.
    std::string fader = R"({"name": "FaderCanvas", "components": [{"type": "Canvas", "sortingOrder": -5}],
        "children": [{"name": "Fader", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Image", "color": "#000000"}, {"type": "ImageFader", "img": ".", "fadeRate": 0}]}]})";
    ASSERT_TRUE(Start("", canvases + ", " + fader));
    Draw();
    EXPECT_GT(At(960, 200)[0], 240) << "the higher canvas on top";
    EXPECT_LT(At(960, 200)[1], 10);
    EXPECT_TRUE(Black(960, 800)) << "the fader over both";
}

// A widget's local scale, and its parents', grows what is drawn about its pivot, and the pointer
// meets the drawn rectangle.
TEST_F(WidgetLayerTest, ScaleGrowsTheDrawnRectangleAboutThePivotAndThePointerFollows) {
    // Pulse is centred at (460, 540), and 200 scaled by 1.5 gives 300, so it spans x 310 to 610.
    // Frame has its pivot at its bottom-left corner (1360, 540) and doubles to 400, reaching
    // (1760, 940). Dot sits at the middle of Frame, (1560, 740), and grows from 40 to 80; unscaled
    // it would be at (1460, 640).
    ASSERT_TRUE(Start(R"({"name": "Pulse", "scale": [1.5, 1.5, 1], "components": [
          {"type": "RectTransform", "anchoredPosition": [-500, 0], "sizeDelta": [200, 200]},
          {"type": "Image", "color": "#FFFFFF"}, {"type": "Button"}]},
        {"name": "Frame", "scale": [2, 2, 1], "components": [
          {"type": "RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [200, 200], "pivot": [0, 0]},
          {"type": "Image", "color": "#00FF00"}], "children": [)" +
                      Box("Dot", R"("sizeDelta": [40, 40])", R"({"type": "Image", "color": "#FF0000"}, {"type": "Button"})") +
                      "]}"));
    Draw();
    struct Point {
        float x, y;
        const char* colour;  // "white", "green", "red" or "black"
        const char* hit;     // the node the pointer meets there, or "" for none
    };
    // Most points lie just inside or just outside a scaled edge, so a missing scale or a wrong
    // pivot changes the answer for at least one of them.
    const Point points[] = {
        {590, 540, "white", "Pulse"},  // beyond the unscaled 100 from the centre, inside 150
        {460, 670, "white", "Pulse"},
        {630, 540, "black", ""},
        {1700, 600, "green", "Frame"},  // the frame doubled from its bottom-left corner
        {1362, 545, "green", "Frame"},
        {1800, 600, "black", ""},
        {1350, 600, "black", ""},
        {1590, 770, "red", "Dot"},  // the child moved and grown with its parent
        {1460, 640, "green", "Frame"},  // where the child would sit unscaled
    };
    UiInput& ui = UiInput::Of(*engine);
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        const uint8_t* pixel = At(p.x, p.y);
        // The thresholds leave gaps between the named colours, so a blended pixel becomes "other"
        // and fails instead of passing as its nearest colour.
        std::string colour = Black(p.x, p.y)                                    ? "black"
                             : pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200 ? "white"
                             : pixel[0] > 200 && pixel[1] < 60                    ? "red"
                             : pixel[1] > 200 && pixel[0] < 60                    ? "green"
                                                                                  : "other";
        EXPECT_EQ(colour, p.colour);
        // HitTest works in screen coordinates, so the reference point is converted first. Frame
        // has no Button and is still hit, because its image is a raycast target by default.
        SceneNode* hit = ui.HitTest(ui.ReferenceToScreen(Vector2(p.x, p.y)));
        EXPECT_EQ(hit ? hit->Name() : "", p.hit);
    }
}

TEST_F(WidgetLayerTest, AScrollViewClipsItsContent) {
    // The view spans x 660 to 1260, while its content spans 60 to 1860. Without clipping, the
    // points at 600 and 1400 would be red.
    ASSERT_TRUE(Start(R"({"name": "View", "components": [
        {"type": "RectTransform", "sizeDelta": [600, 300]},
        {"type": "ScrollRect", "content": "Content"}], "children": [)" +
                      Box("Content", R"("sizeDelta": [1800, 300])", R"({"type": "Image", "color": "#FF0000"})") +
                      "]}"));
    Draw();
    EXPECT_GT(At(960, 540)[0], 240);
    EXPECT_GT(At(700, 540)[0], 240) << "inside the view";
    EXPECT_TRUE(Black(600, 540)) << "content outside the view";
    EXPECT_TRUE(Black(1400, 540)) << "content outside the view";
}

TEST_F(WidgetLayerTest, ButtonsLookPressedAndDisabled) {
    std::string grey = R"({"type": "Image", "color": "#C0C0C0"})";
    ASSERT_TRUE(Start(Box("Normal", R"("anchoredPosition": [-500, 0], "sizeDelta": [300, 200])",
                          grey + R"(, {"type": "Button"})") +
                      ", " +
                      Box("Pressed", R"("anchoredPosition": [0, 0], "sizeDelta": [300, 200])",
                          grey + R"(, {"type": "Button"})") +
                      ", " +
                      Box("Disabled", R"("anchoredPosition": [500, 0], "sizeDelta": [300, 200])",
                          grey + R"(, {"type": "Button", "interactable": false})")));
    // The button is pressed directly, without the pointer or a frame in between, so the next Draw
    // must take the look from the button's present state.
    ButtonOn("Pressed")->OnPointerDown();
    Draw();
    // The values are copied out as numbers because a second Draw follows, which replaces the
    // pixels.
    int normal = At(460, 540)[0], pressed = At(960, 540)[0], disabled = At(1460, 540)[0];
    EXPECT_GT(normal, 180);
    EXPECT_LT(pressed, normal - 30);
    EXPECT_LT(disabled, normal - 30);
    ButtonOn("Pressed")->OnPointerUp();
    Draw();
    EXPECT_EQ(At(960, 540)[0], normal) << "released, it looks normal again";
}

TEST_F(WidgetLayerTest, ASliderShowsItsValue) {
    ASSERT_TRUE(Start(Box("Volume", R"("sizeDelta": [1000, 60])", R"({"type": "Slider", "value": 0.25})")));
    Draw();
    // The slider spans x 460..1460: filled to 710, the knob there, the bare track after.
    const uint8_t* filled = At(560, 540);
    const uint8_t* bare = At(1200, 540);
    EXPECT_GT(filled[2], 150);
    // A high blue value alone would also fit the white knob; blue well above red tells the fill
    // from it.
    EXPECT_GT(filled[2], filled[0] + 60) << "the fill is blue";
    EXPECT_LT(bare[2], 100);
    EXPECT_GT(At(710, 540)[0], 200) << "the white knob at the value";
    EXPECT_TRUE(Black(560, 600)) << "the track is thinner than the slider";
}

// Text lands in the ninth of the label's rectangle its alignment names, and nowhere else.
class TextAlignmentTest : public WidgetLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextAlignmentTest, TextSitsWhereItsAlignmentSays) {
    // The alignment counts the ninths of the rectangle row by row from the top left, 0 to 8. For
    // example 6 is column 0, row 2: the bottom left, x 0 to 640 and y 0 to 360.
    int alignment = GetParam();
    ASSERT_TRUE(Start(Box("Label", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])",
                          R"({"type": "TextLabel", "text": "HHH", "fontSize": 150, "color": "#FFFFFF",
                              "alignment": )" + std::to_string(alignment) + "}")));
    Draw();
    for (int cell = 0; cell < 9; ++cell) {
        int column = cell % 3, row = cell / 3;  // row 0 is the top
        int lit = 0;
        // Starting at 3 and stepping by 6 samples the middle of each pixel once. The rows count
        // from the top while y grows upward, hence the subtraction from 1080.
        for (float x = column * 640.0f + 3; x < (column + 1) * 640.0f; x += 6) {
            for (float y = 1080 - (row + 1) * 360.0f + 3; y < 1080 - row * 360.0f; y += 6) lit += At(x, y)[0] > 128;
        }
        // The named cell needs more than a few stray pixels, and the others must have none at all,
        // so text that spills over a border fails.
        if (cell == alignment) EXPECT_GT(lit, 20) << "cell " << cell;
        else EXPECT_EQ(lit, 0) << "cell " << cell;
    }
}

// The four corners and the centre, which together use each row and each column.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignmentTest, ::testing::Values(0, 2, 4, 6, 8));

// A best-fit label shrinks until the word fits its rectangle; nothing of it shows outside.
TEST_F(WidgetLayerTest, ABestFitLabelStaysInsideItsRectangle) {
    ASSERT_TRUE(Start(Box("Settings", R"("sizeDelta": [600, 300])",
                          R"({"type": "TextLabel", "text": "Settings", "fontSize": 180, "color": "#FFFFFF",
                              "bestFit": true})")));
    // Makes sure the word really has to shrink: it is over 700 wide at its authored size, and the
    // rectangle is 600.
    ASSERT_GT(painter.Font().Width("Settings", 180), 700) << "the word is wider than its rectangle at its size";
    Draw();
    int inside = 0, outside = 0;
    for (float x = 3; x < 1920; x += 6) {
        for (float y = 3; y < 1080; y += 6) {
            bool lit = At(x, y)[0] > 100;
            // The rectangle spans 660 to 1260 by 390 to 690. It is widened by 6, one pixel, so
            // that a pixel the edge runs through does not count as outside.
            bool within = x > 660 - 6 && x < 1260 + 6 && y > 390 - 6 && y < 690 + 6;
            (within ? inside : outside) += lit;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// The try pop-up's timer: a quarter of a radial fill from the top, clockwise, lights the top-right only.
TEST_F(WidgetLayerTest, ARadialFillSweepsFromItsOrigin) {
    // The timer is centred on (960, 540), and each of the four points below lies in a different
    // quarter of it. A sweep that started elsewhere or ran the other way would light another
    // quarter.
    ASSERT_TRUE(Start(Box("Timer", R"("sizeDelta": [600, 600])",
                          R"({"type": "Image", "color": "#FFFFFF", "fillAmount": 0.25, "fillMethod": 2,
                              "fillOrigin": 2})")));
    Draw();
    EXPECT_GT(At(1100, 700)[0], 240) << "top right";
    EXPECT_TRUE(Black(820, 700)) << "top left";
    EXPECT_TRUE(Black(1100, 380)) << "bottom right";
    EXPECT_TRUE(Black(820, 380)) << "bottom left";
}

// The art is white, so the button's colour shows unchanged when it is tinted. Its corner radius of
// 40 equals the border that the skins in these tests give it.
constexpr const char* RoundArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96">
  <rect width="96" height="96" rx="40" fill="#FFFFFF"/></svg>)";

// Buttons wear the skin's rounded art, tinted by their colour; damaged art leaves them flat.
class SkinnedButtonTest : public WidgetLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkinnedButtonTest, AButtonIsRoundedOrFlatWhenItsArtIsDamaged) {
    bool damaged = GetParam();
    // The skin and its art have to be in place before the engine starts. The damaged version is an
    // SVG cut off in the middle of a tag.
    engine.WriteContent("ui/skin.json", R"({"styles": {"button": {"art": "ui/button.svg", "border": 40}},
        "buttons": "button", "widgets": {"Plain": {"style": "button"}}})");
    engine.WriteContent("ui/button.svg", damaged ? "<svg xmlns=\"http://www.w3.org/2000/svg\" width=" : RoundArt);
    ASSERT_TRUE(Start(Box("Red", R"("sizeDelta": [600, 300])", R"({"type": "Image", "color": "#FF0000"},
                          {"type": "Button"})")));
    Draw();
    // The second Draw is there for the damaged case: an error reported on each frame would then be
    // counted twice.
    Draw();
    // The button spans 660..1260 by 390..690.
    EXPECT_GT(At(960, 540)[0], 240) << "the face in the button's colour";
    EXPECT_LT(At(960, 540)[1], 10);
    if (damaged) {
        // The point is 4 units in from the bottom-left corner of the button, so a flat rectangle
        // covers it and a rounded one does not.
        EXPECT_GT(At(664, 394)[0], 240) << "flat: the corner is filled";
        int named = 0;
        // Counts the error lines that name the art file; exactly one is wanted after two draws.
        for (const std::string& line : engine.Errors()) named += line.find("button.svg") != std::string::npos;
        EXPECT_EQ(named, 1) << "one error line, not one a frame";
    } else {
        EXPECT_TRUE(Black(664, 394)) << "rounded: the corner stays clear";
        EXPECT_GT(At(700, 540)[0], 240) << "the left edge, outside the corners, is filled";
        EXPECT_TRUE(engine.Errors().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Art, SkinnedButtonTest, ::testing::Values(false, true));

TEST_F(WidgetLayerTest, AJoystickWithoutAPictureIsDrawnAsDiscs) {
    // The stick is centred at (360, 340) with a radius of 150 and its knob has a radius of 50. A
    // point 100 to the left is on the base but off the knob. The point 148 out both ways is inside
    // the square but about 209 from the centre, so outside the disc.
    ASSERT_TRUE(Start(R"({"name": "Stick", "components": [
        {"type": "RectTransform", "anchoredPosition": [-600, -200], "sizeDelta": [300, 300]},
        {"type": "Joystick", "handle": "Knob"}], "children": [)" +
                      Box("Knob", R"("sizeDelta": [100, 100])", "") + "]}"));
    Draw();
    int base = At(360 - 100, 340)[0], knob = At(360, 340)[0];
    EXPECT_GT(base, 30);
    EXPECT_GT(knob, base + 40);
    EXPECT_TRUE(Black(360 - 148, 340 + 148)) << "round, so the square's corner stays dark";
}

TEST_F(WidgetLayerTest, AFullScreenAdvertCoversTheGameUntilItsCloseButtonIsPressed) {
    ASSERT_TRUE(Start(Box("Red", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])",
                          R"({"type": "Image", "color": "#FF0000"})")));
    AdSimulation& ads = AdSimulation::Of(*engine);
    // Starts as true, so finding it false later proves that the callback ran and reported an early
    // close.
    bool watched = true;
    ASSERT_TRUE(ads.BeginShowing({"hopscotch", "rewarded"}, 5.0, [&](bool toEnd) { watched = toEnd; }));
    Draw();
    EXPECT_LT(At(300, 300)[0], 60) << "the advert hides the game";
    Rect close = AdvertLayer::CloseButton();
    EXPECT_GT(At(close.Center().x, close.Center().y + 50)[0], 200) << "the close button";

    UiInput& ui = UiInput::Of(*engine);
    // A result of true means the advert took the press. It takes presses anywhere while it shows,
    // so none of them reaches the game underneath.
    EXPECT_TRUE(adverts.Pointer(*engine, {PointerEvent::Phase::Down, ui.ReferenceToScreen({300, 300}), 0}));
    EXPECT_TRUE(ads.IsShowing()) << "a press elsewhere is taken but does not close it";
    EXPECT_TRUE(adverts.Pointer(*engine, {PointerEvent::Phase::Down, ui.ReferenceToScreen(close.Center()), 0}));
    EXPECT_FALSE(ads.IsShowing());
    // The callback is given two frames to arrive before its result is checked.
    engine.Frames(2);
    EXPECT_FALSE(watched) << "closed early";
    // The same press as before is no longer taken once the advert has gone, so it is free for the
    // game again.
    EXPECT_FALSE(adverts.Pointer(*engine, {PointerEvent::Phase::Down, ui.ReferenceToScreen({300, 300}), 0}));
    Draw();
    EXPECT_GT(At(300, 300)[0], 240) << "the game shows again";
}

TEST_F(WidgetLayerTest, BannerStripsSitAtTheirPositions) {
    // Only the rectangles are checked, so no scene is started. They are in reference units with y
    // upward: a top banner ends at 1080 and a bottom one starts at 0.
    Rect top = AdvertLayer::Banner(BannerSize::Banner, AdPosition::Top);
    Rect bottom = AdvertLayer::Banner(BannerSize::Banner, AdPosition::Bottom);
    Rect box = AdvertLayer::Banner(BannerSize::MediumRectangle, AdPosition::BottomRight);
    EXPECT_EQ(top.YMax(), 1080);
    EXPECT_EQ(top.width, 1920);
    EXPECT_EQ(bottom.y, 0);
    EXPECT_EQ(box.XMax(), 1920);
    EXPECT_EQ(box.y, 0);
    EXPECT_LT(box.width, 1920);
}

// The pointer goes to the widgets only when it lands on one; the rest is left for looking around.
TEST_F(WidgetLayerTest, ControlsRouteThePointerAndTheKeys) {
    // Play spans 760 to 1160 by 440 to 640, and ActionBtn is centred at (1660, 240). The point
    // (1700, 900) used further down is on neither of them.
    ASSERT_TRUE(Start(Box("Play", R"("sizeDelta": [400, 200])", R"({"type": "Image"}, {"type": "Button"})") + ", " +
                      Box("ActionBtn", R"("anchoredPosition": [700, -300], "sizeDelta": [200, 200])",
                          R"({"type": "Image"}, {"type": "Button"})")));
    DesktopControls controls(*engine);
    UiInput& ui = UiInput::Of(*engine);
    int plays = 0, actions = 0;
    ButtonOn("Play")->onClick.AddListener([&] { ++plays; });
    ButtonOn("ActionBtn")->onClick.AddListener([&] { ++actions; });

    Vector2 centre = ui.ReferenceToScreen({960, 540});
    EXPECT_TRUE(controls.Pointer({PointerEvent::Phase::Down, centre, 0}));
    EXPECT_TRUE(controls.Pointer({PointerEvent::Phase::Move, centre, 0}));
    // The press belongs to pointer 0. A move by pointer 7 is not the widgets' business, even over
    // the same button, so it stays free for looking around.
    EXPECT_FALSE(controls.Pointer({PointerEvent::Phase::Move, centre, 7})) << "another finger";
    EXPECT_TRUE(controls.Pointer({PointerEvent::Phase::Up, centre, 0}));
    EXPECT_EQ(plays, 1);
    Vector2 empty = ui.ReferenceToScreen({1700, 900});
    // The press landed on no widget, so neither it nor its release is taken.
    EXPECT_FALSE(controls.Pointer({PointerEvent::Phase::Down, empty, 0}));
    EXPECT_FALSE(controls.Pointer({PointerEvent::Phase::Up, empty, 0}));

    controls.Key(DesktopKey::Action, true);
    EXPECT_TRUE(ButtonOn("ActionBtn")->IsPressed()) << "held while the key is";
    // Holding the key only presses the button; the click comes on release, as it does with the
    // pointer.
    EXPECT_EQ(actions, 0);
    controls.Key(DesktopKey::Action, false);
    EXPECT_EQ(actions, 1);
    engine->Scenes().FindNode("ActionBtn")->SetActive(false);
    controls.Key(DesktopKey::Action, true);
    controls.Key(DesktopKey::Action, false);
    EXPECT_EQ(actions, 1) << "a hidden action button is not pressed";
    EXPECT_EQ(DesktopControls::BackOrPauseButton(), nullptr) << "no navigator, no back button";
    // With no button to press, the call itself is the check: it must simply return.
    controls.Key(DesktopKey::Back, true);
}

// In a level the keys press the buttons the HUD's controls name, whatever they are called; without
// a gameplay UI they fall back to the buttons found by name.
TEST_F(WidgetLayerTest, KeysPressTheLevelControlsButtonsBeforeAnyNamedOne) {
    // Makes a small button on the horizontal middle line, `x` units from the centre.
    auto button = [](const char* name, int x) {
        return Box(name, R"("anchoredPosition": [)" + std::to_string(x) + R"(, 0], "sizeDelta": [100, 100])",
                   R"({"type": "Image"}, {"type": "Button"})");
    };
    ASSERT_TRUE(Start(button("Go", -600) + ", " + button("Run", -300) + ", " + button("ActionBtn", 300) + ", " +
                      button("SprintBtn", 600)));
    // The rig gives the level's controls the buttons Go and Run, while ActionBtn and SprintBtn
    // carry the names that the fallback looks for. If the search by name came first, the decoys
    // would be pressed instead.
    SceneNode* rig = engine->Scenes().CreateNode("Rig");
    Controls* hud = rig->AddComponent<Controls>();
    hud->actionBtn = engine->Scenes().FindNode("Go");
    hud->sprintBtn = engine->Scenes().FindNode("Run");
    rig->AddComponent<GamePlayUIManager>()->controls = hud;
    // The key handling depends on this shared instance, so the test makes sure that it is the one
    // just added.
    ASSERT_EQ(GamePlayUIManager::Instance, rig->GetComponent<GamePlayUIManager>());

    DesktopControls controls(*engine);
    struct Case {
        DesktopKey key;
        const char* pressed;
        const char* decoy;
    };
    for (const Case& c : {Case{DesktopKey::Action, "Go", "ActionBtn"}, Case{DesktopKey::Sprint, "Run", "SprintBtn"}}) {
        SCOPED_TRACE(c.pressed);
        controls.Key(c.key, true);
        EXPECT_TRUE(ButtonOn(c.pressed)->IsPressed());
        // Only one of the two may react, or a single key press would trigger two buttons.
        EXPECT_FALSE(ButtonOn(c.decoy)->IsPressed());
        controls.Key(c.key, false);
        EXPECT_FALSE(ButtonOn(c.pressed)->IsPressed());
    }
    engine->Scenes().FindNode("Go")->SetActive(false);
    // While a gameplay UI exists its choice is final: a hidden button gives null and the visible
    // ActionBtn is not used in its place.
    EXPECT_EQ(DesktopControls::ActionButton(*engine), nullptr) << "the level's button is hidden: no other";

    // The destroyed rig is given a frame to go away, and the assertion confirms that the instance
    // is cleared before the fallback by name is tried.
    rig->Destroy();
    engine.Frames(1);
    ASSERT_EQ(GamePlayUIManager::Instance, nullptr);
    EXPECT_EQ(DesktopControls::ActionButton(*engine), ButtonOn("ActionBtn"));
    EXPECT_EQ(DesktopControls::SprintButton(*engine), ButtonOn("SprintBtn"));
}

TEST_F(WidgetLayerTest, TheLiveCameraIsTheHighestPriorityRig) {
    // Each camera has its own position, and the two rigs differ in field of view, so the checks
    // tell which one was chosen and that its lens came along. High wins with priority 20 against
    // 5, although it is listed last.
    ASSERT_TRUE(Start("", R"({"name": "Main Camera", "position": [0, 1, -10]},
        {"name": "Low", "position": [5, 0, 0], "components": [{"type": "VirtualCamera", "priority": 5, "fieldOfView": 40}]},
        {"name": "High", "position": [0, 7, 0], "components": [{"type": "VirtualCamera", "priority": 20, "fieldOfView": 35}]})"));
    CameraView view = CameraView::FromLiveCamera(*engine);
    EXPECT_EQ(view.position, Vector3(0, 7, 0));
    EXPECT_FLOAT_EQ(view.fieldOfView, 35);
    // With both rigs inactive and a frame run, the view must return to the plain "Main Camera"
    // node, which has no VirtualCamera.
    engine->Scenes().FindNode("High")->SetActive(false);
    engine->Scenes().FindNode("Low")->SetActive(false);
    engine.Frames(1);
    EXPECT_EQ(CameraView::FromLiveCamera(*engine).position, Vector3(0, 1, -10)) << "no rig: the scene's camera";
}
#endif

// A button whose sprite names a picture file: an SVG of our art is drawn over the whole button; when
// the file is missing the button is dressed as one without a picture (a level card before its
// picture is rendered).
class PicturedButtonTest : public WidgetLayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PicturedButtonTest, APictureCoversTheButtonAndAMissingOneLeavesItsStyle) {
    const bool present = GetParam();
    engine.WriteContent("ui/skin.json", R"({"styles": {"button": {"art": "ui/button.svg", "border": 40}},
        "buttons": "button", "widgets": {}})");
    engine.WriteContent("ui/button.svg", RoundArt);
    // The button's sprite names the asset "Card", whose entry points at the picture file. The
    // entry is written in both cases and the file itself only when `present` is true, so the
    // missing case has a known asset without its picture.
    engine.WriteContent("assets/pictures.json", R"({"assets": [
        {"id": "Card", "type": "Sprite", "file": "images/card.svg", "size": [40, 20]}]})");
    if (present) {
        engine.WriteContent("images/card.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
            viewBox="0 0 40 20"><rect width="40" height="20" fill="#2040FF"/></svg>)");
    }
    ASSERT_TRUE(Start(Box("Card", R"("sizeDelta": [600, 300])", R"({"type": "Image", "color": "#FFFFFF", "sprite": "Card"},
                          {"type": "Button"})")));
    Draw();
    Draw();
    // Taken after the last Draw, so the pointer stays valid for the checks below.
    const uint8_t* face = At(960, 540);
    if (present) {
        EXPECT_GT(face[2], 200) << "the picture's blue";
        EXPECT_LT(face[0], 60);
        // The button's rounded art leaves this corner clear, so blue here shows that the picture
        // covers the whole button and is not cut to the art's shape.
        EXPECT_GT(At(664, 394)[2], 200) << "the picture reaches the corner";
    } else {
        EXPECT_GT(face[0], 240) << "the button's own white";
        EXPECT_GT(face[1], 240);
        EXPECT_TRUE(Black(664, 394)) << "rounded as a button without a picture";
    }
    // Holds in both cases: a picture that is missing is an expected state and must not be reported
    // as an error.
    EXPECT_TRUE(engine.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(File, PicturedButtonTest, ::testing::Values(true, false));

// A marker over a target bobs up and down as game time passes; other widgets stay put.
TEST_F(WidgetLayerTest, ATargetMarkerBobsAndOtherWidgetsStayPut) {
    ASSERT_TRUE(Start(Box("TargetMarker", R"("anchoredPosition": [-300, 0], "sizeDelta": [120, 300])",
                          R"({"type": "Image", "color": "#FF0000", "raycastTarget": false})") +
                      ", " +
                      Box("Sign", R"("anchoredPosition": [300, 0], "sizeDelta": [120, 300])",
                          R"({"type": "Image", "color": "#00FF00", "raycastTarget": false})")));
    // The lowest row of each widget's colour in its column (rows of the read-back run from the top).
    auto bottom = [&](int column, int channel) {
        // Stays at -1 when no pixel in the column has the colour, which the last check of this
        // test relies on.
        int lowest = -1;
        for (int y = 0; y < OffscreenHeight; ++y)
            if (pixels[(static_cast<size_t>(y) * OffscreenWidth + column) * 4 + channel] > 200) lowest = y;
        return lowest;
    };
    // The columns run through the middle of each widget: the centres at x 660 and 1260 become
    // columns 110 and 210.
    const int markerColumn = (960 - 300) / 6, signColumn = (960 + 300) / 6;
    std::vector<int> marker, sign;
    for (int step = 0; step < 4; ++step) {
        Draw();
        marker.push_back(bottom(markerColumn, 0));
        sign.push_back(bottom(signColumn, 1));
        // Game time moves on between draws, so the four samples lie 0.3 seconds apart and catch
        // the marker at different heights.
        engine.Seconds(0.3);
    }
    EXPECT_NE(*std::min_element(marker.begin(), marker.end()), *std::max_element(marker.begin(), marker.end()))
        << "the marker moves";
    // A bob of MarkerBob up and down spans twice that in reference units; dividing by 6 turns it
    // into pixels, and one more allows for rounding.
    EXPECT_LE(*std::max_element(marker.begin(), marker.end()) - *std::min_element(marker.begin(), marker.end()),
              static_cast<int>(2 * WidgetLayer::MarkerBob / 6) + 1)
        << "by a small bob";
    EXPECT_EQ(*std::min_element(sign.begin(), sign.end()), *std::max_element(sign.begin(), sign.end()));
    // A sign that was never drawn would give -1 each time and pass the check above as not moving,
    // so this makes sure that it was seen.
    EXPECT_GE(sign.front(), 0);
}
