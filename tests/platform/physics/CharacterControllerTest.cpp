/*
 * Moves a character controller through small scenes of boxes and checks where it stops, what it
 * reports touching and how fast it says it went. Walker makes the scene, the body and the
 * controller together; a test adds boxes, calls Move in small steps and then reads the position
 * and the flags. The expected stops come from geometry: the body's centre halts 0.5 short of a
 * face, so a wall face at x = 1.5 gives x = 1. Tables of cases vary the ledge height, what happens
 * to a wall between two moves, and the direction of approach.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// Members are initialised in the order they are declared: body is made from scene and controller
// from body, so this order must stay.
struct Walker {
    PhysicsScene scene;
    SceneNode* body = scene.Node("Player");
    CharacterController* controller = body->AddComponent<CharacterController>();

    // The position is the box's centre, so a box that stands on the ground is placed at half its
    // height.
    SceneNode* Box(const char* name, const Vector3& at, const Vector3& size) {
        SceneNode* node = scene.Node(name, at);
        node->AddComponent<BoxCollider>()->size = size;
        return node;
    }
};

TEST(PhysicsCharacterController, AWallBlocksAndTheMoveSlidesAlongIt) {
    Walker w;
    w.Box("Wall", Vector3(2, 1.5f, 0), Vector3(1, 3, 20));  // face at x = 1.5
    // The moves ask for 4 in x and 2 in z. The wall ends x at 1.5 - 0.5 = 1, and z still gets its
    // whole 2.
    for (int i = 0; i < 20; ++i) w.controller->Move(Vector3(0.2f, 0, 0.1f));
    Vector3 p = w.body->Position();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.z, 2.0f, 1e-3f);  // the sideways part is kept
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    EXPECT_TRUE(w.controller->CollidedSides());
    EXPECT_TRUE(w.controller->IsGrounded());
}

TEST(PhysicsCharacterController, GroundedOnAPlatformAndNotInTheAir) {
    Walker w;
    // Leaves the platform as the only thing that can ground the body.
    w.scene.World().SetGroundPlaneEnabled(false);
    w.Box("Platform", Vector3(0, 0.5f, 0), Vector3(4, 1, 4));
    w.body->SetPosition(Vector3(0, 3, 0));
    // Comes down from 3 to 2.5, still well above the platform's top at y = 1.
    w.controller->Move(Vector3(0, -0.5f, 0));
    EXPECT_FALSE(w.controller->IsGrounded());
    for (int i = 0; i < 10; ++i) w.controller->Move(Vector3(0, -0.5f, 0));
    EXPECT_TRUE(w.controller->IsGrounded());
    EXPECT_NEAR(w.body->Position().y, 1.0f, 1e-3f);
    // Walking off the edge: still over the platform within the skin, then falling.
    for (int i = 0; i < 30; ++i) w.controller->Move(Vector3(0.2f, -0.05f, 0));
    // The walk asked for 30 * 0.2 = 6 in x, far past the platform's edge at x = 2.
    EXPECT_FALSE(w.controller->IsGrounded());
    EXPECT_LT(w.body->Position().y, 1.0f);
}

struct StepCase {
    const char* name;
    float ledgeHeight;
    bool climbs;
};

class CharacterSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(CharacterSteps, LedgesUpToTheStepOffsetAreClimbed) {
    const StepCase& c = GetParam();
    Walker w;
    w.controller->stepOffset = 0.3f;
    // The ledge spans x 2 to 4 with its foot on the ground, so its face holds the body at x = 1.5
    // unless it is climbed.
    w.Box("Ledge", Vector3(3, c.ledgeHeight / 2, 0), Vector3(2, c.ledgeHeight, 4));
    // The steps add up to 3 in x, which ends on top of a climbed ledge and short of its far edge.
    // The downward part keeps the body pressed onto whatever it stands on.
    for (int i = 0; i < 30; ++i) w.controller->Move(Vector3(0.1f, -0.05f, 0));
    Vector3 p = w.body->Position();
    if (c.climbs) {
        EXPECT_GT(p.x, 2.5f) << c.name;
        EXPECT_NEAR(p.y, c.ledgeHeight, 0.01f) << c.name;
    } else {
        EXPECT_NEAR(p.x, 1.5f, 1e-3f) << c.name;
        EXPECT_NEAR(p.y, 0.0f, 1e-3f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, CharacterSteps,
                         ::testing::Values(StepCase{"kerb", 0.2f, true}, StepCase{"wall", 0.6f, false}));

TEST(PhysicsCharacterController, VelocityIsTheDistanceMovedOverTheFrameTime) {
    Walker w;
    w.Box("Wall", Vector3(2, 1.5f, 0), Vector3(1, 3, 20));
    w.scene.engine.Frames(1);  // the frame time is 1/60 s outside the frame too
    w.controller->Move(Vector3(0.05f, 0, 0));
    EXPECT_NEAR(w.controller->Velocity().x, 0.05f * 60.0f, 1e-2f);
    w.body->SetPosition(Vector3(0.95f, 0, 0));
    // From 0.95 only 0.05 is free before x = 1, so the velocity is 0.05 * 60 = 3; the 0.5 asked
    // for would have given 30.
    w.controller->Move(Vector3(0.5f, 0, 0));  // stopped after 0.05 by the wall
    EXPECT_NEAR(w.controller->Velocity().x, 0.05f * 60.0f, 1e-2f);
}

// What blocks a controller is kept between moves; each change to the wall in between must count.
struct WallChange {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get all they
    // need as arguments.
    void (*change)(Walker& w, SceneNode* wall);
    bool blocks;  // the wall stops the walk at x = 1
};

class CharacterWallChanges : public ::testing::TestWithParam<WallChange> {};

TEST_P(CharacterWallChanges, TheNextMoveSeesTheWallAsItIsNow) {
    const WallChange& c = GetParam();
    Walker w;
    SceneNode* wall = w.Box("Wall", Vector3(2, 1.5f, 0), Vector3(1, 3, 20));  // face at x = 1.5
    // Lets the controller meet the wall before it changes; without this move there would be
    // nothing kept that could go stale.
    w.controller->Move(Vector3(0.1f, 0, 0));
    ASSERT_NEAR(w.body->Position().x, 0.1f, 1e-4f);
    c.change(w, wall);
    for (int i = 0; i < 20; ++i) w.controller->Move(Vector3(0.2f, 0, 0));
    if (c.blocks) {
        EXPECT_NEAR(w.body->Position().x, 1.0f, 1e-3f) << c.name;
    } else {
        // With nothing in the way the walk ends at 0.1 + 20 * 0.2 = 4.1, beyond the wall's far
        // side at 2.5.
        EXPECT_GT(w.body->Position().x, 4.0f) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, CharacterWallChanges,
    ::testing::Values(
        WallChange{"unchanged", [](Walker&, SceneNode*) {}, true},
        WallChange{"switched off", [](Walker&, SceneNode* wall) { wall->SetActive(false); }, false},
        WallChange{"made a trigger", [](Walker&, SceneNode* wall) { wall->GetComponent<BoxCollider>()->isTrigger = true; },
                   false},
        WallChange{"moved away", [](Walker&, SceneNode* wall) { wall->SetPosition(Vector3(2, 1.5f, 40)); }, false},
        WallChange{"its box moved away on its node",
                   [](Walker&, SceneNode* wall) { wall->GetComponent<BoxCollider>()->center = Vector3(0, 0, 40); },
                   false},
        WallChange{"carried by the character", [](Walker& w, SceneNode* wall) { wall->SetParent(w.body); }, false},
        WallChange{"carried by the character, then put back",
                   [](Walker& w, SceneNode* wall) {
                       wall->SetParent(w.body);
                       w.Box("Far", Vector3(0, 0.5f, 50), Vector3(1, 1, 1));
                       // Moves once while the wall is carried and so does not block, so that
                       // putting it back has to make it count again.
                       w.controller->Move(Vector3(0.1f, 0, 0));
                       wall->SetParent(nullptr);
                       // The body moved while carrying the wall, so the wall's place is set anew.
                       wall->SetPosition(Vector3(2, 1.5f, 0));
                   },
                   true},
        WallChange{"switched off and another built there",
                   [](Walker& w, SceneNode* wall) {
                       // One wall goes and an equal one comes, so the number of active walls is as
                       // before; noticing the change by count alone would miss it.
                       wall->SetActive(false);
                       w.Box("Near", Vector3(2, 1.5f, 0), Vector3(1, 3, 20));
                   },
                   true}));

// Blocked says whether a wall took some of the move's horizontal way.
TEST(PhysicsCharacterController, BlockedWhenAWallTakesSomeOfTheWay) {
    struct Case {
        const char* name;
        Vector3 move;
        bool blocked;
    };
    const Case cases[] = {
        {"straight at the wall", {0.1f, 0, 0}, true},
        {"slanting into the wall", {0.1f, 0, 0.1f}, true},
        {"along the wall", {0, 0, 0.1f}, false},
        {"away from the wall", {-0.1f, 0, 0}, false},
        {"standing still", {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w;
        w.Box("Wall", Vector3(2, 1.5f, 0), Vector3(1, 3, 20));  // face at x = 1.5
        w.body->SetPosition(Vector3(1.0f, 0, 0));                // touching it
        // The slanting move loses its x part and keeps z, which is enough to count as blocked. The
        // move along the wall touches it too but loses nothing.
        w.controller->Move(c.move);
        EXPECT_EQ(w.controller->Blocked(), c.blocked);
    }
}

}  // namespace
