/*
 * Loads a scene whose nodes carry shape renderers and checks that the values in the JSON reach the
 * components, with defaults where a value is left out.
 */
#include <gtest/gtest.h>

#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

TEST(ShapeRendererTest, LoadsItsShapeColourAndSpriteFromContent) {
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Lamp", "components": [{"type": "ShapeRenderer", "shape": 2, "color": "#FF8000", "sprite": "Wood"}]},
      {"name": "Floor", "components": [{"type": "ShapeRenderer", "shape": 4}]}
    ]})");
    ASSERT_TRUE(engine.Start());
    EXPECT_TRUE(engine.Errors().empty());
    auto* lamp = engine->Scenes().FindNode("Lamp")->GetComponent<ShapeRenderer>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->GetShape(), ShapeRenderer::Shape::Capsule);
    // Hex 80 is 128 out of 255, and a colour without an alpha part is opaque.
    EXPECT_EQ(lamp->GetColor(), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(lamp->Sprite(), "Wood");
    auto* floor = engine->Scenes().FindNode("Floor")->GetComponent<ShapeRenderer>();
    EXPECT_EQ(floor->GetShape(), ShapeRenderer::Shape::Plane);
    // The floor gives no colour or sprite, so it falls back to white and an empty name.
    EXPECT_EQ(floor->GetColor(), Color::White());
    EXPECT_TRUE(floor->Sprite().empty());
}
