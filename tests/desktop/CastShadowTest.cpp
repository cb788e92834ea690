// The location's light as the renderer draws it: what stands in its way darkens the floor behind
// it, softly at the edge; a scene without a Light (or one without shadows) keeps every floor lit;
// emissive panes show their own colour and cast nothing.
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "desktop/OffscreenRendererTest.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"

namespace {
class CastShadowTest : public OffscreenRendererTest {};

// Seen from straight above: a grey floor, a box held 1 m over its centre (LIGHT and BOX filled in
// per case). A light shining along +x at 45° down lays the box's shadow to its +x side.
constexpr const char* RoomWithABox = R"({"nodes": [
  {"name": "Main Camera", "position": [0, 12, 0], "rotation": [90, 0, 0]},
  {"name": "Floor", "position": [0, -0.5, 0], "scale": [30, 1, 30],
   "components": [{"type": "ShapeRenderer", "color": "#B0B0B0"}]},
  {"name": "Box", "position": [0, 1.5, 0], "components": [BOX]}
  LIGHT
]})";

std::string Room(const std::string& light, const std::string& box = R"({"type": "ShapeRenderer", "color": "#3050C0"})") {
    std::string text = RoomWithABox;
    text.replace(text.find("BOX"), 3, box);
    text.replace(text.find("LIGHT"), 5, light);
    return text;
}

const std::string Sun = R"(, {"name": "Sun", "rotation": [45, 90, 0], "components": [{"type": "Light"SHADOWS}]})";

std::string SunWith(const std::string& shadows) {
    std::string text = Sun;
    text.replace(text.find("SHADOWS"), 7, shadows);
    return text;
}

// Where the floor is in the box's shadow (1.5 m to +x of the box's foot, 2 m down from its middle
// to the floor's top) and where it is open floor, in pixels of the 320×180 view: 12 m up with a
// 60° view, a metre is about 13 pixels.
constexpr int ShadeX = 160 + 26, ShadeY = 90, OpenX = 160 - 40, OpenY = 90;
}  // namespace

struct ShadowCase {
    const char* name;
    std::string light;
    bool shaded;
};

class CastShadowCases : public CastShadowTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(CastShadowCases, TheFloorBehindTheBoxIsDarkOnlyUnderAShadowCastingLight) {
    engine.WriteContent("scenes/Room.json", Room(GetParam().light));
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    const int shade = Brightness(pixels, ShadeX, ShadeY), open = Brightness(pixels, OpenX, OpenY);
    if (GetParam().shaded) {
        EXPECT_LT(shade, open - 60) << "in the box's shadow";
        EXPECT_GT(renderer.ShadowCastersDrawn(), 0);
    } else {
        EXPECT_NEAR(shade, open, 6) << "nothing shades the floor";
        EXPECT_EQ(renderer.ShadowCastersDrawn(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lights, CastShadowCases,
                         ::testing::Values(ShadowCase{"Sun", SunWith(""), true},
                                           ShadowCase{"SunWithoutShadows", SunWith(R"(, "shadows": false)"), false},
                                           ShadowCase{"SunOfNoStrength", SunWith(R"(, "shadowStrength": 0)"), false},
                                           ShadowCase{"NoLight", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two posts in far corners hold the light's view still while the box and a crate move between
// them, so the shadow map keeps what stays put from frame to frame.
constexpr const char* PostsAndCrate = R"(,
  {"name": "PostA", "position": [-6, 1.5, -6], "components": [{"type": "ShapeRenderer"}]},
  {"name": "PostB", "position": [6, 1.5, 6], "components": [{"type": "ShapeRenderer"}]},
  {"name": "Crate", "position": [-4, 1.5, 0], "components": [{"type": "ShapeRenderer", "color": "#C05030"}]})";

TEST_F(CastShadowTest, ShadowsFollowTheirCastersAsTheyMoveInTurn) {
    engine.WriteContent("scenes/Room.json", Room(SunWith("") + PostsAndCrate));
    ASSERT_TRUE(engine.Start());
    const std::vector<uint8_t> first = Draw();
    EXPECT_EQ(Draw(), first);
    const int settled = renderer.StillLayerRedraws();
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Draw(), first) << "the same shadows from what stood still";
    EXPECT_EQ(renderer.StillLayerRedraws(), settled) << "nothing is redrawn while nothing moves";
    EXPECT_EQ(renderer.ShadowCastersDrawn(), 5) << "the floor's slab, the box, the crate and the posts";
    // Each shadow lies 1 to 2 m to +x of its caster; columns of the floor at x = 2 and x = -2.5 m,
    // where the box's and the crate's shadows start, and at x = 4.5 and 0.5 m, where they end up.
    constexpr int BoxWas = 186, CrateWas = 127, BoxIs = 218, CrateIs = 166, OpenY = 150;
    struct Step {
        const char* moved;
        Vector3 to;
        bool boxWas, crateWas, boxIs, crateIs;  // shaded
    };
    const Step steps[] = {{"Box", Vector3(3, 1.5f, 0), false, true, true, false},
                          {"Crate", Vector3(-1, 1.5f, 0), false, false, true, true},
                          {nullptr, Vector3(), false, false, true, true}};
    for (const Step& step : steps) {
        if (step.moved) engine->Scenes().FindNode(step.moved)->SetPosition(step.to);
        const std::vector<uint8_t> pixels = Draw();
        const int open = Brightness(pixels, 160, OpenY);
        const std::string when = step.moved ? std::string("after the ") + step.moved + " moved" : "standing still";
        for (auto [x, shaded, what] : {std::tuple{BoxWas, step.boxWas, "where the box was"},
                                       std::tuple{CrateWas, step.crateWas, "where the crate was"},
                                       std::tuple{BoxIs, step.boxIs, "beside the box where it is"},
                                       std::tuple{CrateIs, step.crateIs, "beside the crate where it is"}}) {
            if (shaded) EXPECT_LT(Brightness(pixels, x, ShadeY), open - 60) << when << ": shadow " << what;
            else EXPECT_NEAR(Brightness(pixels, x, ShadeY), open, 6) << when << ": no shadow " << what;
        }
    }
}

TEST_F(CastShadowTest, TheShadowsEdgeIsSoft) {
    engine.WriteContent("scenes/Room.json", Room(SunWith("")));
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    // Across the shadow's far edge (the box's shadow spans 1 m to 2 m to +x), from dark to lit:
    // at least one step in between that is neither.
    const int dark = Brightness(pixels, ShadeX, ShadeY), lit = Brightness(pixels, OpenX, OpenY);
    int between = 0;
    for (int x = ShadeX; x < ShadeX + 20; ++x) {
        const int b = Brightness(pixels, x, ShadeY);
        between += b > dark + 10 && b < lit - 10;
    }
    EXPECT_GE(between, 1) << "a hard edge jumps from " << dark << " to " << lit;
}

TEST_F(CastShadowTest, TurningShadowsOffLeavesTheFloorLit) {
    engine.WriteContent("scenes/Room.json", Room(SunWith("")));
    ASSERT_TRUE(engine.Start());
    renderer.SetCastShadows(false);
    std::vector<uint8_t> pixels = Draw();
    EXPECT_NEAR(Brightness(pixels, ShadeX, ShadeY), Brightness(pixels, OpenX, OpenY), 6);
    EXPECT_EQ(renderer.ShadowCastersDrawn(), 0);
}

TEST_F(CastShadowTest, AnEmissivePaneShowsItsOwnColourAndCastsNoShadow) {
    engine.WriteContent("scenes/Room.json",
                        Room(SunWith(""), R"({"type": "ShapeRenderer", "color": "#80C0F0", "emissive": true})"));
    ASSERT_TRUE(engine.Start());
    std::vector<uint8_t> pixels = Draw();
    // Its top faces the camera, away from the light's side: still exactly its colour.
    const uint8_t* pane = At(pixels, 160, 90);
    EXPECT_NEAR(pane[0], 0x80, 2);
    EXPECT_NEAR(pane[1], 0xC0, 2);
    EXPECT_NEAR(pane[2], 0xF0, 2);
    EXPECT_NEAR(Brightness(pixels, ShadeX, ShadeY), Brightness(pixels, OpenX, OpenY), 6);
    EXPECT_EQ(renderer.ShadowCastersDrawn(), 1) << "the floor's slab alone; the pane casts nothing";
}
#endif
