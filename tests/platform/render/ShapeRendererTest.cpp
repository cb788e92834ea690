/*
 * Starts a test engine on scenes written as JSON and checks what a ShapeRenderer takes from its
 * fields and what the content check reports about them. The scene table and the files are written
 * before Start, which loads the scene from them. Results are then read from the live nodes or from
 * the engine's list of errors.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentLibrary.h"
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
    // The scene gives the shape as a number: 2 is Capsule and 4 is Plane.
    EXPECT_EQ(lamp->GetShape(), ShapeRenderer::Shape::Capsule);
    // Hex 80 is 128, hence 128/255 for green; six digits carry no alpha, which then is 1.
    EXPECT_EQ(lamp->GetColor(), Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(lamp->Sprite(), "Wood");
    auto* floor = engine->Scenes().FindNode("Floor")->GetComponent<ShapeRenderer>();
    EXPECT_EQ(floor->GetShape(), ShapeRenderer::Shape::Plane);
    // The floor gives neither colour nor sprite, so these are the defaults.
    EXPECT_EQ(floor->GetColor(), Color::White());
    EXPECT_TRUE(floor->Sprite().empty());
}

// The content check names a texture file that is not there, and a repeat of negative size; a file
// that is there, and a shape without a texture, pass.
TEST(ShapeRendererTest, TheContentCheckNamesAMissingTextureFileAndABadTile) {
    struct Case {
        const char* fields;
        const char* error;  // empty: none
    } cases[] = {
        {R"("texture": "images/Boards.png", "tile": [2, 1])", ""},
        {R"("tile": [0, 0])", ""},
        {R"("texture": "images/Bords.png")",
         "scenes/Room.json: node /Floor: component ShapeRenderer: field texture: no file 'images/Bords.png'"},
        {R"("texture": "images")",
         "scenes/Room.json: node /Floor: component ShapeRenderer: field texture: no file 'images'"},
        {R"("texture": "images/Boards.png", "tile": [1, -2])",
         "scenes/Room.json: node /Floor: component ShapeRenderer: field tile: a repeat's size cannot be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TestEngine engine;
        engine.WriteSceneTable({"Room"});
        // This also makes the folder "images", so the case that names it points at something that
        // exists but is no file, and must still be refused.
        engine.WriteContent("images/Boards.png", "not read by the check");
        engine.WriteContent("scenes/Room.json", std::string(R"({"nodes": [
          {"name": "Floor", "components": [{"type": "ShapeRenderer", )") + c.fields + "}]}]}");
        ASSERT_TRUE(engine.Start());
        // A bad field does not stop the scene from loading. The list has to be empty here so that
        // the errors counted below come from CheckAll alone.
        ASSERT_TRUE(engine.Errors().empty()) << engine.Errors().front();
        const bool bad = *c.error != '\0';
        EXPECT_EQ(engine->Content().CheckAll(), bad ? 1 : 0);
        if (bad) {
            // Stops the case here if the list is empty, since front() needs an element.
            ASSERT_EQ(engine.Errors().size(), 1u);
            EXPECT_EQ(engine.Errors().front(), c.error);
        }
    }
}
