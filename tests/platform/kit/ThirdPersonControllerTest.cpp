/*
 * Walks a character through a small physics scene by setting input axes and stepping frames, then
 * reads back its position, heading and state. The walking direction comes from the axes and the
 * yaw of a virtual camera, so the shared rig builds both a camera node and a body. The lock tests
 * add a helper component that calls the controller from inside a frame, since the moment of a lock
 * decides whether one more step is made. The last test skips the rig and reaches the controller
 * through the registry and operation names.
 */
#include <gtest/gtest.h>

#include "platform/kit/ThirdPersonController.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// The raw pointers refer to nodes and components made in scene, so they are good only as long as
// the rig lives.
struct Player {
    PhysicsScene scene;
    SceneNode* cameraNode;
    SceneNode* body;
    ThirdPersonController* controller;

    explicit Player(float cameraYaw = 0.0f, bool helperFirst = false) {
        cameraNode = scene.Node("Camera", Vector3(0, 2, -4));
        // The camera also looks down by 10 degrees, while the expected headings are level, so the
        // cases cover that only its yaw steers the walk.
        cameraNode->SetEulerAngles(Vector3(10, cameraYaw, 0));
        cameraNode->AddComponent<VirtualCamera>();
        // Puts the helper into the scene ahead of the controller, for the case that wants the lock
        // set before the controller's update of the same frame.
        if (helperFirst) MakeHelper();
        body = scene.Node("Player");
        body->AddComponent<CharacterController>();
        controller = body->AddComponent<ThirdPersonController>();
        if (!helperFirst) MakeHelper();
    }
    // Defined further down, because AddComponent needs the complete LockDuringFrame type.
    void MakeHelper();
    void Axes(float h, float v) {
        scene.engine->GetInput().SetAxis("Horizontal", h);
        scene.engine->GetInput().SetAxis("Vertical", v);
    }
    // Written with "class", the name is declared in the enclosing namespace, so this is the
    // component defined below and not a nested type.
    class LockDuringFrame* helper = nullptr;
};

// Locks the controller from inside a frame when armed.
class LockDuringFrame : public Component {
public:
    ThirdPersonController* target = nullptr;
    bool armed = false;
    void OnFrame() override {
        if (!armed || !target) return;
        // Disarmed before the call, so one arming gives one call however many frames follow.
        armed = false;
        target->SetLockMovement(true);
    }
};

void Player::MakeHelper() { helper = scene.Node("Helper")->AddComponent<LockDuringFrame>(); }

// The camera yaw is in degrees; expected is the level unit vector that the body should both move
// along and face.
struct HeadingCase {
    const char* name;
    float cameraYaw;
    float h, v;
    Vector3 expected;
};

class ControllerHeading : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(ControllerHeading, MovesRelativeToTheLiveCameraAndTurnsThatWay) {
    const HeadingCase& c = GetParam();
    Player p(c.cameraYaw);
    p.Axes(c.h, c.v);
    p.scene.engine.Frames(30);
    Vector3 moved = p.body->Position();
    EXPECT_NEAR(moved.y, 0.0f, 1e-3f) << c.name;
    moved.y = 0;
    EXPECT_NEAR((moved.Normalized() - c.expected).Magnitude(), 0.0f, 1e-3f) << c.name;
    // Thirty frames are half a second, hence the factor 0.5. The diagonal case has axes of length
    // 1.41 but must cover the same distance, so the input is limited to length 1.
    EXPECT_NEAR(moved.Magnitude(), p.controller->walkSpeed * 0.5f, 0.05f) << c.name;
    Vector3 facing = p.body->Forward();
    EXPECT_NEAR((facing - c.expected).Magnitude(), 0.0f, 1e-3f) << c.name;
    EXPECT_TRUE(p.controller->IsMoving());
    EXPECT_NEAR(p.controller->InputMagnitude(), 1.0f, 1e-4f);
}

// At yaw 90 the camera looks along +x and has -z on its right, so axes (0, 1) expect (1, 0, 0) and
// axes (1, 0) expect (0, 0, -1).
INSTANTIATE_TEST_SUITE_P(
    Kit, ControllerHeading,
    ::testing::Values(HeadingCase{"ahead_yaw0", 0, 0, 1, {0, 0, 1}}, HeadingCase{"ahead_yaw90", 90, 0, 1, {1, 0, 0}},
                      HeadingCase{"ahead_yaw180", 180, 0, 1, {0, 0, -1}},
                      HeadingCase{"right_yaw0", 0, 1, 0, {1, 0, 0}}, HeadingCase{"right_yaw90", 90, 1, 0, {0, 0, -1}},
                      HeadingCase{"back_left_yaw0", 0, -1, -1, {-0.70710678f, 0, -0.70710678f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KitThirdPersonController, SprintUsesTheSprintSpeedAndGravityKeepsItOnTheGround) {
    Player p;
    p.body->SetPosition(Vector3(0, 2, 0));
    p.Axes(0, 1);
    p.controller->SetSprint(true);
    p.scene.engine.Frames(60);
    EXPECT_NEAR(p.body->Position().y, 0.0f, 1e-3f);
    // Measured from here, after a second in which the body has come down from height 2, so the
    // fall does not disturb the distance.
    float before = p.body->Position().z;
    p.scene.engine.Frames(30);
    EXPECT_NEAR(p.body->Position().z - before, p.controller->sprintSpeed * 0.5f, 0.02f);
}

enum class LockWay { SetterBetweenFrames, SetterBeforeUpdate, SetterAfterUpdate, FieldBetweenFrames };

struct LockCase {
    const char* name;
    LockWay way;
    // How many of the four frames counted after the lock still move the body forward.
    int framesStillMoving;
};

class ControllerLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(ControllerLocks, StopMovementTakesEffectAtTheNextFrame) {
    const LockCase& c = GetParam();
    Player p(0.0f, c.way == LockWay::SetterBeforeUpdate);
    p.helper->target = p.controller;
    p.Axes(0, 1);
    p.scene.engine.Frames(5);
    switch (c.way) {
        case LockWay::SetterBetweenFrames: p.controller->SetLockMovement(true); break;
        // Arming only prepares the call; the helper makes it during the first counted frame.
        case LockWay::SetterBeforeUpdate:
        case LockWay::SetterAfterUpdate: p.helper->armed = true; break;
        case LockWay::FieldBetweenFrames: p.controller->lockMovement = true; break;
    }
    int moving = 0;
    for (int i = 0; i < 4; ++i) {
        float z = p.body->Position().z;
        p.scene.engine.Frames(1);
        if (p.body->Position().z > z + 1e-5f) ++moving;
    }
    EXPECT_EQ(moving, c.framesStillMoving) << c.name;
    // The axes are still held at (0, 1), so these report the locked state and not the raw input.
    EXPECT_FALSE(p.controller->IsMoving());
    EXPECT_EQ(p.controller->InputMagnitude(), 0.0f);
}

// The setter called between frames stops the very next step. Called inside a frame, on either side
// of the update, it lets that frame's step through. The bare field also costs one frame, so it is
// not interchangeable with the setter.
INSTANTIATE_TEST_SUITE_P(Kit, ControllerLocks,
                         ::testing::Values(LockCase{"SetterBetweenFrames", LockWay::SetterBetweenFrames, 0},
                                           LockCase{"SetterBeforeUpdate", LockWay::SetterBeforeUpdate, 1},
                                           LockCase{"SetterAfterUpdate", LockWay::SetterAfterUpdate, 1},
                                           LockCase{"FieldBetweenFrames", LockWay::FieldBetweenFrames, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KitThirdPersonController, LockRotationHoldsTheHeadingWhileMovingAndReleasesLater) {
    Player p;
    p.Axes(0, 1);
    p.scene.engine.Frames(10);
    p.controller->SetLockRotation(true);
    p.Axes(1, 0);
    p.scene.engine.Frames(10);
    EXPECT_NEAR((p.body->Forward() - Vector3(0, 0, 1)).Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(p.controller->IsMoving());  // walking sideways still works
    p.controller->SetLockRotation(false);
    // The axes still point right, so releasing the lock is enough to turn the body to +x.
    p.scene.engine.Frames(20);
    EXPECT_NEAR((p.body->Forward() - Vector3(1, 0, 0)).Magnitude(), 0.0f, 1e-3f);

    // Unlocking movement also waits for the next frame, then walking resumes.
    p.controller->SetLockMovement(true);
    p.scene.engine.Frames(2);
    float x = p.body->Position().x;
    p.controller->SetLockMovement(false);
    p.scene.engine.Frames(1);
    EXPECT_GT(p.body->Position().x, x);
}

TEST(KitThirdPersonController, ButtonOperationsByNameSprintAndAttack) {
    PhysicsScene scene;
    SceneNode* body = scene.Node("Player");
    const TypeInfo* type = scene.engine->GetRegistry().Find("ThirdPersonController");
    ASSERT_NE(type, nullptr);
    // The downcast holds because the component was created from the registry entry of this very
    // type.
    auto* controller = static_cast<ThirdPersonController*>(body->AddComponent(type->createComponent()));
    int heard = 0;
    controller->AttackTriggered.Add([&heard] { ++heard; });
    EXPECT_TRUE(controller->CallByName("TriggerAttack", Arg{}));
    EXPECT_TRUE(controller->CallByName("TriggerAttack", Arg{}));
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(controller->CallByName("SetSprint", Arg{true}));
    EXPECT_TRUE(controller->isSprinting);
}

}  // namespace
