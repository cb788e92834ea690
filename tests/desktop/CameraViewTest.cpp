/*
 * Builds a room with two nodes of the same name, the first inactive, and checks that the view
 * comes from the second, then from the defaults once no node is active.
 */
#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include "app/desktop/CameraView.h"
#include "platform/scene/SceneManager.h"
#include "support/TestEngine.h"

TEST(CameraViewTest, SeesFromTheFirstActiveMainCameraElseTheDefaultView) {
    TestEngine engine;
    engine.WriteSceneTable({"Room"});
    engine.WriteContent("scenes/Room.json", R"({"nodes": [
      {"name": "Main Camera", "active": false, "position": [1, 1, 1]},
      {"name": "Main Camera", "position": [3, 4, 5], "rotation": [0, 90, 0]}
    ]})");
    ASSERT_TRUE(engine.Start());
    CameraView view = CameraView::FromScene(*engine);
    EXPECT_EQ(view.position, Vector3(3, 4, 5));
    // Compared by angle, since a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(Quaternion::Angle(view.rotation, Quaternion::Euler(0, 90, 0)), 0.0f, 0.01f);

    for (SceneNode* node : engine->Scenes().SceneRoot()->Children()) node->SetActive(false);
    EXPECT_EQ(CameraView::FromScene(*engine).position, CameraView().position);
}
#endif
