#include "platform/kit/RadarArrows.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "support/TestEngine.h"

namespace {
// The camera sits at the origin looking along +z with a 60 degree view on a 16:9 screen; the radar
// spans the reference screen (1920 x 1080) with a 60 pixel margin, so arrows sit on x = +-900 or
// y = +-480 from the centre.
const char* kRadarScene = R"({"nodes": [
  {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 60, "followLiveCamera": false}]},
  {"name": "Goal", "tag": "Target", "position": [0, 0, 10]},
  {"name": "Bench", "tag": "Target", "active": false, "position": [0, 0, 10]},
  {"name": "Tree", "position": [0, 0, -10]},
  {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
    {"name": "Radar", "components": [{"type": "RadarArrows", "camera": "/Cam", "targetTag": "Target",
        "arrowTemplate": "UI/RadarArrow", "edgeMargin": 60, "markers": "/Hud/Markers",
        "markerTemplate": "UI/RadarArrow", "markerHeight": 1},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
     "children": [{"name": "Arrow", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}]}]},
    {"name": "Markers", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]},
    {"name": "Blind", "components": [{"type": "RadarArrows", "targetTag": "Target"},
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
     "children": [{"name": "Arrow", "active": false}]}
  ]}
]})";

// Stored below under templates/ at the path that the scene's arrowTemplate names, so that the
// radar can make further arrows from it.
const char* kArrowTemplate = R"({"name": "RadarArrow", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}]})";

// Loads the radar scene for each test. Positions are read as offsets from the centre in reference
// pixels, and the node pointers belong to the engine.
class RadarArrowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEngine::Options options;
        options.gameTypes = false;
        engine = std::make_unique<TestEngine>(options);
        engine->WriteSceneTable({"Radar"});
        // The content has to be written before Start, which loads the scene from it.
        engine->WriteContent("scenes/Radar.json", kRadarScene);
        engine->WriteContent("templates/UI/RadarArrow.json", kArrowTemplate);
        ASSERT_TRUE(engine->Start());
        ASSERT_TRUE(engine->Errors().empty()) << engine->Errors().front();
        // This is 16:9 like the 1920 x 1080 reference, so the expected positions can be given in
        // reference pixels without regard to the real size.
        engine->Get().GetInput().SetScreenSize({1280, 720});
        radar = Node("/Hud/Radar")->GetComponent<RadarArrows>();
        ASSERT_TRUE(radar);
    }
    SceneNode* Node(const char* path) { return engine->Get().Scenes().FindNode(path); }
    // Hidden arrows remain children of the radar, so only active ones are returned. They keep
    // child order, which the tests with several targets rely on.
    std::vector<SceneNode*> Shown(const char* widget = "/Hud/Radar") {
        std::vector<SceneNode*> shown;
        for (SceneNode* child : Node(widget)->Children()) {
            if (child->ActiveSelf()) shown.push_back(child);
        }
        return shown;
    }
    static Vector2 Offset(SceneNode* arrow) { return arrow->GetComponent<RectTransform>()->AnchoredPosition(); }
    // An unrotated arrow points along +x, so turning the right vector by its rotation gives the
    // direction it shows.
    static Vector3 Pointing(SceneNode* arrow) { return arrow->LocalRotation() * Vector3::Right(); }

    std::unique_ptr<TestEngine> engine;
    RadarArrows* radar = nullptr;
};

struct RadarCase {
    const char* name;
    Vector3 target;
    Vector2 offset;    // expected arrow position from the centre
    Vector2 pointing;  // expected arrow direction
};
void PrintTo(const RadarCase& c, std::ostream* os) { *os << c.name; }

class RadarPlacement : public RadarArrowsTest, public ::testing::WithParamInterface<RadarCase> {};

// A target exactly behind the camera has no side to point to, and its arrow goes to the middle of
// the bottom edge at (0, -480).
TEST_P(RadarPlacement, ArrowSitsOnTheEdgeTowardTheTarget) {
    const RadarCase& c = GetParam();
    Node("/Goal")->SetPosition(c.target);
    engine->Frames(1);
    std::vector<SceneNode*> shown = Shown();
    // Goal is the only active node with the tag, as Bench is inactive and Tree has no tag, so
    // exactly one arrow is due.
    ASSERT_EQ(shown.size(), 1u);
    Vector2 offset = Offset(shown[0]);
    EXPECT_NEAR(offset.x, c.offset.x, 0.5f);
    EXPECT_NEAR(offset.y, c.offset.y, 0.5f);
    Vector3 pointing = Pointing(shown[0]);
    EXPECT_NEAR(pointing.x, c.pointing.x, 1e-3f);
    EXPECT_NEAR(pointing.y, c.pointing.y, 1e-3f);
    // The arrow may turn only within the plane of the screen.
    EXPECT_NEAR(pointing.z, 0.0f, 1e-3f);
    RectTransform* rect = shown[0]->GetComponent<RectTransform>();
    Vector2 centre = RectTransform::RectOf(*shown[0]).Center();
    // Rectangles count from the screen corner, so the centre is at (960, 540), and an arrow on the
    // right edge has its middle at x = 960 + 900 = 1860.
    EXPECT_NEAR(centre.x, 960 + c.offset.x, 0.5f);
    EXPECT_NEAR(centre.y, 540 + c.offset.y, 0.5f);
    // Placing an arrow must leave its authored size alone.
    EXPECT_EQ(rect->sizeDelta, (Vector2{40, 40}));
}

// Off the right in front: x/(z tan30 * 16/9) = 20/(10*0.5774*1.7778) = 1.95 of the half width.
// Diagonal (20, 20, 10): (1.95 * 960, 3.46 * 540) = (1871, 1871) scaled onto y = 480 -> x = 480.
// Behind, only the side counts: (-10, -5) -> (-9353, -4677) scaled onto x = -900 -> y = -450.
INSTANTIATE_TEST_SUITE_P(
    Kit, RadarPlacement,
    ::testing::Values(RadarCase{"right_in_front", {20, 0, 10}, {900, 0}, {1, 0}},
                      RadarCase{"behind_on_the_right", {5, 0, -10}, {900, 0}, {1, 0}},
                      RadarCase{"left_in_front", {-20, 0, 10}, {-900, 0}, {-1, 0}},
                      RadarCase{"above", {0, 20, 10}, {0, 480}, {0, 1}},
                      RadarCase{"straight_behind", {0, 0, -10}, {0, -480}, {0, -1}},
                      RadarCase{"behind_low_left", {-10, -5, -10}, {-900, -450}, {-0.89443f, -0.44721f}},
                      RadarCase{"up_right_diagonal", {20, 20, 10}, {480, 480}, {0.70711f, 0.70711f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RadarArrowsTest, TargetsInViewOrInactiveOrUntaggedGetNoArrow) {
    Node("/Goal")->SetPosition({20, 0, 10});
    engine->Frames(1);
    // An arrow has to be up first, so that the empty results below show it being hidden and not
    // merely never shown.
    ASSERT_EQ(Shown().size(), 1u);
    // Inside the view, near the corner: x 1.6 < 10 tan30 16/9 = 10.26, y 5.5 < 5.77.
    for (Vector3 inView : {Vector3{0, 0, 10}, Vector3{10, 5.5f, 10}, Vector3{-10, -5.5f, 10}}) {
        Node("/Goal")->SetPosition(inView);
        engine->Frames(1);
        EXPECT_TRUE(Shown().empty()) << inView.x << "," << inView.y;
    }
    Node("/Goal")->SetActive(false);  // the untagged Tree behind stays unmarked
    engine->Frames(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RadarArrowsTest, FollowsTheCameraPose) {
    SceneNode* cam = Node("/Cam");
    cam->SetPosition({0, 0, 20});
    cam->SetEulerAngles({0, 90, 0});  // looking along +x, so -z is on its right
    // From the camera at z = 20 looking along +x, this point is 30 units straight ahead and needs
    // no arrow.
    Node("/Goal")->SetPosition({30, 0, 20});
    engine->Frames(1);
    EXPECT_TRUE(Shown().empty());
    // The origin is now 20 units to the camera's right with no depth at all. It must still give
    // the right edge, although a division by depth would fail here.
    Node("/Goal")->SetPosition({0, 0, 0});
    engine->Frames(1);
    std::vector<SceneNode*> shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(Offset(shown[0]).x, 900, 0.5f);
    EXPECT_NEAR(Pointing(shown[0]).x, 1, 1e-3f);
}

TEST_F(RadarArrowsTest, WiderFieldOfViewBringsTargetIntoView) {
    // At depth 10 half the view is 10.26 wide, so 12 is outside. At 90 degrees it is 10 x 1 x 16/9
    // = 17.8, and the same point is in view.
    Node("/Goal")->SetPosition({12, 0, 10});  // just off the right at 60 degrees
    engine->Frames(1);
    EXPECT_EQ(Shown().size(), 1u);
    Node("/Cam")->GetComponent<Camera>()->fieldOfView = 90;
    engine->Frames(1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RadarArrowsTest, MoreTargetsThanArrowsCopiesTheTemplateAndHidesSpares) {
    Node("/Bench")->SetActive(true);
    Node("/Goal")->SetPosition({20, 0, 10});
    Node("/Bench")->SetPosition({-20, 0, 10});
    // Tree stands at (0, 0, -10), straight behind, so its arrow belongs at the bottom while the
    // other two go right and left.
    Node("/Tree")->SetTag("Target");
    engine->Frames(1);
    EXPECT_TRUE(engine->Errors().empty());
    // The scene has one arrow under this radar, so three targets require two copies.
    ASSERT_EQ(Node("/Hud/Radar")->ChildCount(), 3u);
    std::vector<SceneNode*> shown = Shown();
    ASSERT_EQ(shown.size(), 3u);
    // One arrow per target in hierarchy order: Goal, Bench, Tree.
    EXPECT_NEAR(Offset(shown[0]).x, 900, 0.5f);
    EXPECT_NEAR(Offset(shown[1]).x, -900, 0.5f);
    EXPECT_NEAR(Offset(shown[2]).y, -480, 0.5f);

    // With Goal in view only Bench and Tree need arrows. The spare one is switched off and not
    // destroyed.
    Node("/Goal")->SetPosition({0, 0, 10});
    engine->Frames(1);
    shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NEAR(Offset(shown[0]).x, -900, 0.5f);
    EXPECT_EQ(Node("/Hud/Radar")->ChildCount(), 3u);  // reused, not copied again
}

TEST_F(RadarArrowsTest, WithoutCameraShowsNothingUntilOneIsGiven) {
    // This radar has neither a camera nor an arrow template in the scene, only a single inactive
    // arrow without a RectTransform.
    auto* blind = Node("/Hud/Blind")->GetComponent<RadarArrows>();
    Node("/Goal")->SetPosition({20, 0, 10});
    engine->Frames(2);
    EXPECT_FALSE(blind->HasCamera());
    EXPECT_TRUE(Shown("/Hud/Blind").empty());
    // A radar without a camera is a normal state and must not log an error.
    EXPECT_TRUE(engine->Errors().empty());

    blind->SetCamera(Node("/Cam")->GetComponent<Camera>());
    EXPECT_TRUE(blind->HasCamera());
    engine->Frames(1);
    ASSERT_EQ(Shown("/Hud/Blind").size(), 1u);
    // An arrow without a layout of its own gets one.
    EXPECT_NEAR(Offset(Shown("/Hud/Blind")[0]).x, 900, 0.5f);

    Node("/Cam")->Destroy();
    // Both radars must notice that their camera is gone and hide their arrows instead of leaving
    // the last ones on screen.
    engine->Frames(2);
    EXPECT_FALSE(blind->HasCamera());
    EXPECT_FALSE(radar->HasCamera());
    EXPECT_TRUE(Shown("/Hud/Blind").empty());
    EXPECT_TRUE(Shown().empty());
}
}  // namespace

// The tag can change through the setter or by a plain write to the field, and the radar has to
// follow either by the next frame.
TEST_F(RadarArrowsTest, ANewTargetTagIsFollowedWhetherCalledOrWrittenByContent) {
    Node("/Goal")->SetPosition({20, 0, 10});
    SceneNode* leaf = Node("/Tree")->CreateChild("Leaf");  // below the camera's view, nested
    // Not the tag being tracked yet, so for now only Goal gets an arrow.
    leaf->SetTag("Fruit");
    engine->Frames(1);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NEAR(Offset(Shown()[0]).x, 900, 0.5f);

    radar->targetTag = "Fruit";  // as a wired event or the content loader writes the field
    engine->Frames(1);
    ASSERT_EQ(Shown().size(), 1u);
    // Leaf sits under Tree, straight behind the camera, so the arrow moves from the right edge to
    // the bottom. That shows Goal was dropped and Leaf picked up.
    EXPECT_NEAR(Offset(Shown()[0]).y, -480, 0.5f);

    radar->SetTargetTag("Target");
    // A node's own tag may change as well. Goal and Leaf now both match and get an arrow each.
    leaf->SetTag("Target");
    engine->Frames(1);
    EXPECT_EQ(Shown().size(), 2u);
    // The new tag is only the beginning of the wanted one. Tags have to match in full, so Leaf
    // loses its arrow.
    leaf->SetTag("Targe");
    engine->Frames(1);
    EXPECT_EQ(Shown().size(), 1u);
}

// A target in view wears a marker where the point a metre above it shows; one out of view gets an
// arrow instead, and nothing is marked while the radar is off.
TEST_F(RadarArrowsTest, ATargetInViewIsMarkedAboveItself) {
    engine->Frames(1);
    std::vector<SceneNode*> marked = Shown("/Hud/Markers");
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_TRUE(Shown().empty());
    // (0, 1, 10) seen with a 60 degree view: 1 / (10 tan 30) of the half height above the centre.
    EXPECT_NEAR(Offset(marked[0]).x, 0.0f, 0.5f);
    EXPECT_NEAR(Offset(marked[0]).y, 540.0f / (10.0f * std::tan(30.0f * 3.14159265f / 180.0f)), 0.5f);

    Node("/Goal")->SetPosition({0, 0, -10});
    engine->Frames(1);
    EXPECT_TRUE(Shown("/Hud/Markers").empty());
    EXPECT_EQ(Shown().size(), 1u);

    Node("/Goal")->SetPosition({0, 0, 10});
    engine->Frames(1);
    ASSERT_EQ(Shown("/Hud/Markers").size(), 1u);
    Node("/Hud/Radar")->SetActive(false);
    engine->Frames(1);
    EXPECT_TRUE(Shown("/Hud/Markers").empty());
}
