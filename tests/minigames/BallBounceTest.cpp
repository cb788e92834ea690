#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "minigames/BallScript.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneNode.h"
#include "support/TestEngine.h"

namespace {
TestEngine::Options Bundled() {
    TestEngine::Options options;
    options.bundledContent = true;
    return options;
}

struct Kick {
    const char* wall;
    Vector3 from;
    Vector3 toward;  // unit, along the room's axes
    float face;      // where the wall's inner face stands along `toward`
};

// The shoot-out's ball, kicked as its throw button does, rolls into a wall of the class room and
// comes back off it, never getting past the wall's face.
TEST(BallBounce, AKickedBallBouncesBackOffAWall) {
    const std::vector<Kick> kicks = {
        {"RightWall", {4, 0.25f, 0}, {1, 0, 0}, 6.95f},
        {"BackWall", {0, 0.25f, 2}, {0, 0, 1}, 5.95f},
        {"FrontWall", {1.5f, 0.25f, -3}, {0, 0, -1}, 5.95f},
    };
    for (const Kick& kick : kicks) {
        SCOPED_TRACE(kick.wall);
        TestEngine engine(Bundled());
        ASSERT_TRUE(engine.Start());
        // The class room's own walls and furniture, kept across the start-up scene's loads, without
        // its gameplay rig.
        SceneNode* room = engine->Scenes().CreateNode("Room");
        room->SetActive(false);
        engine->Content().BuildScene("ClassRoom", room);
        ASSERT_NE(room->Find("Gameplay"), nullptr);
        room->Find("Gameplay")->SetActive(false);
        engine->Scenes().MakePersistent(room);
        room->SetActive(true);
        SceneNode* ball = engine->Content().Instantiate("Items/SoccerBall", room);
        ASSERT_NE(ball, nullptr);
        ball->SetPosition(kick.from);
        engine.Frames(1);
        auto* script = ball->GetComponent<BallScript>();
        ASSERT_NE(script, nullptr);
        script->direction = kick.toward;
        script->Throw();

        // How far along the kick the ball got, and how far back it came after its deepest point.
        float deepest = Vector3::Dot(kick.from, kick.toward), backTo = deepest;
        for (int frame = 0; frame < 180; ++frame) {
            engine.Frames(1);
            float along = Vector3::Dot(ball->Position(), kick.toward);
            if (along > deepest) deepest = backTo = along;
            backTo = std::min(backTo, along);
        }
        EXPECT_GT(deepest, kick.face - 0.5f) << "the ball never reached the wall";
        EXPECT_LE(deepest, kick.face - 0.2f) << "the ball went into the wall";
        EXPECT_LT(backTo, deepest - 0.25f) << "the ball stopped dead at the wall";
    }
}
}  // namespace
