/*
 * Checks how pointer events find a node and become button clicks. A screen point is scaled to
 * reference pixels, the hit test picks the topmost node that catches it, and a press goes to a
 * button on that node or above it, which clicks if the release lands on the same button. The
 * buttons in the scene pass different numbers to one shared CallCounter, so its last argument
 * tells which button was clicked.
 */
#include "platform/ui/UiInput.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace {
// Rectangles in reference pixels; the screen is half the reference size, so screen points are halved.
// A: 0..200 x 0..200, B: 400..600, C: 800..1000 (all y 0..200).
const char* kUiInputScene = R"([
  {"name": "Counter", "components": [{"type": "CallCounter"}]},
  {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
    {"name": "Popup", "active": false, "components": [{"type": "Image"},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
    {"name": "Lock", "components": [{"type": "Button", "interactable": false,
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 9}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]}]}
  ]},
  {"name": "Main", "components": [{"type": "Canvas"}], "children": [
    {"name": "Play", "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 1}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [200, 200]}]},
    {"name": "Store", "components": [{"type": "Image"}, {"type": "Button",
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 2}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [400, 0], "sizeDelta": [200, 200]}],
     "children": [{"name": "Icon", "components": [{"type": "Image"}, {"type": "RectTransform", "sizeDelta": [50, 50]}]},
                  {"name": "Caption", "components": [{"type": "TextLabel", "text": "Store"}]}]},
    {"name": "Hidden", "components": [{"type": "Button",
        "onClick": [{"target": "/Counter", "component": "CallCounter", "op": "CountWith", "arg": 3}]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [800, 0], "sizeDelta": [200, 200]}]},
    {"name": "Glass", "components": [{"type": "Image", "color": [1, 1, 1, 0.2]},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [800, 0], "sizeDelta": [200, 200]}]},
    {"name": "Ghost", "components": [{"type": "Image", "raycastTarget": false},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [400, 0], "sizeDelta": [200, 200]}]}
  ]}
])";

// Screen points, so they double in reference pixels: kB is (500, 100), the middle of B. kNothing
// is (1400, 800), outside the buttons but still on the screen, where a full-screen popup would
// catch it.
const Vector2 kA{50, 50}, kB{250, 50}, kC{450, 50}, kNothing{700, 400};

class UiInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = StartUiScene(kUiInputScene);
        ASSERT_TRUE(engine);
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
        // Half the reference size, so a hit test that forgets to scale would pick wrong nodes.
        engine->Get().GetInput().SetScreenSize({960, 540});
        input = &UiInput::Of(engine->Get());
        counter = Find<CallCounter>(*engine, "/Counter");
    }
    SceneNode* Node(const char* path) { return engine->Get().Scenes().FindNode(path); }
    // Gives a miss a text of its own, so that hits and misses can be compared in the same way.
    const char* HitName(Vector2 p) {
        SceneNode* hit = input->HitTest(p);
        return hit ? hit->Name().c_str() : "(none)";
    }
    void Tap(Vector2 p) {
        input->PointerDown(p);
        input->PointerUp(p);
    }

    std::unique_ptr<TestEngine> engine;
    UiInput* input = nullptr;
    CallCounter* counter = nullptr;
};

// Asking again returns the service created in SetUp, and the engine's own lookup finds the same
// object.
TEST_F(UiInputTest, OfAddsOneServiceToTheEngine) {
    EXPECT_EQ(&UiInput::Of(engine->Get()), input);
    EXPECT_EQ(engine->Get().Service<UiInput>(), input);
}

TEST_F(UiInputTest, HitTestPicksTheTopmostCatchingNode) {
    // The canvas with the higher sorting order is on top even though it comes first.
    EXPECT_STREQ(HitName(kA), "Lock");
    // Inside a canvas later is on top; an image that is no raycast target is passed through.
    EXPECT_STREQ(HitName(kB), "Icon");
    // (420, 20) in reference pixels is inside Store but outside the 50 px Icon in its middle.
    EXPECT_STREQ(HitName({210, 10}), "Store");
    // Glass is nearly transparent, but an image catches the pointer whatever its alpha of 0.2, so
    // Hidden stays covered.
    EXPECT_STREQ(HitName(kC), "Glass");
    EXPECT_STREQ(HitName(kNothing), "(none)");
    Node("/Main/Store/Icon")->SetActive(false);
    // Without Icon the hit falls to Store. Caption and Ghost lie there too, but neither catches
    // it.
    EXPECT_STREQ(HitName(kB), "Store");
}

TEST_F(UiInputTest, InactiveNodesAreSkippedUntilActivated) {
    Node("/Top/Lock")->SetActive(false);
    // With Lock gone nothing in the upper canvas catches the point, so the search goes on in the
    // lower one.
    EXPECT_STREQ(HitName(kA), "Play");
    Node("/Top/Popup")->SetActive(true);
    EXPECT_STREQ(HitName(kA), "Popup");
    EXPECT_STREQ(HitName(kNothing), "Popup");
    // Popup has no button, so it swallows the tap, and Play behind it isn't clicked.
    Tap(kA);
    EXPECT_EQ(counter->calls, 0);
    // Switching off the canvas node takes Popup out as well, although Popup's own flag is still
    // on.
    Node("/Top")->SetActive(false);
    Tap(kA);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lastArg, 1);
}

TEST_F(UiInputTest, NonInteractableButtonBlocksWithoutClicking) {
    auto* lock = Find<Button>(*engine, "/Top/Lock");
    input->PointerDown(kA);
    // The button takes the hit, so it covers Play, but it doesn't enter the pressed state.
    EXPECT_FALSE(lock->IsPressed());
    input->PointerUp(kA);
    EXPECT_EQ(counter->calls, 0);  // neither Lock nor Play behind it
    lock->SetInteractable(true);
    Tap(kA);
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lastArg, 9);
}

TEST_F(UiInputTest, ImageWithoutButtonBlocksWhatIsBehind) {
    // Glass takes the hit and has no button on itself or above it, so the tap is lost.
    Tap(kC);
    EXPECT_EQ(counter->calls, 0);
    Node("/Main/Glass")->SetActive(false);
    Tap(kC);
    // 3 is the number that Hidden passes, so the tap now reaches the button that was covered.
    EXPECT_EQ(counter->lastArg, 3);
}

TEST_F(UiInputTest, PressAndReleaseOverTheButtonClicksOnce) {
    auto* store = Find<Button>(*engine, "/Main/Store");
    int presses = 0, releases = 0;
    store->PointerPressed.Add([&] { ++presses; });
    store->PointerReleased.Add([&] { ++releases; });

    input->PointerDown(kB);  // on the child icon: goes to the button above it
    EXPECT_TRUE(store->IsPressed());
    // The press alone doesn't click; the click comes with the release.
    EXPECT_EQ(counter->calls, 0);
    // (420, 180) is off the Icon, so press and release hit different nodes. Both lead to Store's
    // button, and that is what makes it a click.
    input->PointerUp({210, 90});  // elsewhere on the same button
    EXPECT_FALSE(store->IsPressed());
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(counter->lastArg, 2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);

    input->PointerUp(kB);  // a release without a press
    EXPECT_EQ(counter->calls, 1);
}

TEST_F(UiInputTest, ReleaseElsewhereEndsThePressWithoutClick) {
    auto* store = Find<Button>(*engine, "/Main/Store");
    int releases = 0;
    store->PointerReleased.Add([&] { ++releases; });
    // One release lands on nothing and the other on Lock, a different button. In both cases the
    // press has to end.
    for (Vector2 away : {kNothing, Vector2{50, 50}}) {
        input->PointerDown(kB);
        input->PointerUp(away);
        EXPECT_FALSE(store->IsPressed());
    }
    EXPECT_EQ(counter->calls, 0);
    // PointerReleased is raised for every press that ends, with or without a click.
    EXPECT_EQ(releases, 2);
}

TEST_F(UiInputTest, RemovingARunTimeListenerKeepsTheAuthoredCalls) {
    auto* play = Find<Button>(*engine, "/Main/Play");
    int heard = 0;
    // The id is the only handle for removing this listener later.
    int id = play->onClick.AddListener([&] { ++heard; });
    // Calls the button directly. A tap wouldn't do, since Lock covers Play.
    play->Click();
    EXPECT_EQ(counter->calls, 1);
    EXPECT_EQ(heard, 1);
    play->onClick.RemoveListener(id);
    play->Click();
    EXPECT_EQ(counter->calls, 2);
    EXPECT_EQ(heard, 1);
}

TEST_F(UiInputTest, TapClicksThroughTheHitTest) {
    input->Tap(*Node("/Main/Store"));
    EXPECT_EQ(counter->lastArg, 2);
    // The tap lands on the disabled Lock, so the count stays at the one click from Store.
    input->Tap(*Node("/Main/Play"));  // covered by Lock
    EXPECT_EQ(counter->calls, 1);
}

// The list runs from bottom to top: the canvas with the lower sorting order comes first, and a
// parent comes before its children. Ghost is listed although it catches no pointer, because being
// drawn is what counts.
TEST_F(UiInputTest, WidgetsListsActiveWidgetsInDrawOrder) {
    auto names = [&] {
        std::vector<std::string> out;
        for (SceneNode* node : input->Widgets()) out.push_back(node->Name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Play", "Store", "Icon", "Caption", "Hidden", "Glass", "Ghost", "Lock"}));
    Node("/Top/Popup")->SetActive(true);
    Node("/Main/Store")->SetActive(false);
    // Store takes its children Icon and Caption out with it. Popup appears before Lock, in scene
    // order.
    EXPECT_EQ(names(), (std::vector<std::string>{"Play", "Hidden", "Glass", "Ghost", "Popup", "Lock"}));
}
}  // namespace
