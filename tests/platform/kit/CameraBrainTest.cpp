/*
 * Checks which rig CameraBrain picks as the live camera, and how ThirdPersonCamera orbits, locks
 * and eases behind its target. The first suite builds a follow rig and two virtual cameras,
 * changes one of them after a frame, and compares the rendered view with the rig that should now
 * be live. The other tests drive a single follow rig through input axes and moves of its target,
 * or run with no rig at all. Poses are updated as frames run, so a change to a rig or target is
 * followed by stepped frames before a pose is read.
 */
#include <gtest/gtest.h>

#include "platform/kit/Camera.h"
#include "platform/kit/CameraBrain.h"
#include "platform/kit/ThirdPersonCamera.h"
#include "platform/kit/VirtualCamera.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// What happens between the two frames of a case. It lets the table cover a change of live rig as
// well as the first choice.
enum class Then { Nothing, ReactivateFirst, DeactivateSecond, RaiseFirst, NoVirtualCameras };

struct LiveCase {
    const char* name;
    int first, second;  // priorities; the second becomes active later
    Then then;
    // Compared with the name of the live rig's node, so it has to be one of the names given in the
    // test body: A, B or Follow.
    const char* expectLive;
};

class LiveCameras : public ::testing::TestWithParam<LiveCase> {};

TEST_P(LiveCameras, HighestPriorityWinsAndTiesGoToTheLaterActivated) {
    const LiveCase& c = GetParam();
    PhysicsScene scene;
    SceneNode* player = scene.Node("Player");
    SceneNode* followNode = scene.Node("Follow");
    // This rig gets no priority. It goes live only in the case where both virtual cameras are
    // switched off, as the fallback.
    auto* follow = followNode->AddComponent<ThirdPersonCamera>();
    follow->target = player;
    follow->fieldOfView = 50;
    SceneNode* a = scene.Node("A", Vector3(1, 2, 3));
    a->AddComponent<VirtualCamera>()->priority = c.first;
    // B is created after A, so with equal priorities B counts as the later activated one and wins
    // until A is switched off and on.
    SceneNode* b = scene.Node("B", Vector3(-1, 5, 0));
    b->AddComponent<VirtualCamera>()->priority = c.second;
    // A lens other than the follow rig's 50, so the field of view differs between these two rigs.
    b->GetComponent<VirtualCamera>()->fieldOfView = 40;
    SceneNode* view = scene.Node("View");
    auto* camera = view->AddComponent<Camera>();
    scene.engine.Frames(1);

    switch (c.then) {
        case Then::Nothing: break;
        // Off and on again makes A the latest to be activated, which turns the 10 against 10 tie
        // in its favour.
        case Then::ReactivateFirst: a->SetActive(false); a->SetActive(true); break;
        case Then::DeactivateSecond: b->SetActive(false); break;
        // One above the rival is enough: 20 + 1 = 21 beats B's 20.
        case Then::RaiseFirst: a->GetComponent<VirtualCamera>()->SetPriority(c.second + 1); break;
        case Then::NoVirtualCameras: a->SetActive(false); b->SetActive(false); break;
    }
    // The camera needs this frame to take over the pose and lens of the newly chosen rig.
    scene.engine.Frames(1);
    Component* live = CameraBrain::LiveCamera(*scene.engine);
    ASSERT_NE(live, nullptr) << c.name;
    EXPECT_EQ(live->Node().Name(), c.expectLive) << c.name;
    // The rendered view sits where the live rig is, with its lens.
    EXPECT_EQ(view->Position(), live->Node().Position()) << c.name;
    EXPECT_EQ(camera->fieldOfView, CameraBrain::LiveFieldOfView(*scene.engine)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Kit, LiveCameras,
                         ::testing::Values(LiveCase{"higher_second", 10, 20, Then::Nothing, "B"},
                                           LiveCase{"higher_first", 20, 10, Then::Nothing, "A"},
                                           LiveCase{"tie_later_wins", 10, 10, Then::Nothing, "B"},
                                           LiveCase{"tie_reactivated_wins", 10, 10, Then::ReactivateFirst, "A"},
                                           LiveCase{"winner_switched_off", 10, 20, Then::DeactivateSecond, "A"},
                                           LiveCase{"priority_raised", 10, 20, Then::RaiseFirst, "A"},
                                           LiveCase{"follow_camera_fallback", 10, 20, Then::NoVirtualCameras,
                                                    "Follow"}));

TEST(KitCameraBrain, NoRigMeansNoLiveCamera) {
    PhysicsScene scene;
    EXPECT_EQ(CameraBrain::LiveCamera(*scene.engine), nullptr);
    // The second argument comes back unchanged when there is no live rig to ask.
    EXPECT_EQ(CameraBrain::LiveFieldOfView(*scene.engine, 33.0f), 33.0f);
}

TEST(KitThirdPersonCamera, MouseAxesOrbitAndTheLockHoldsTheOrbitWhileFollowing) {
    PhysicsScene scene;
    SceneNode* player = scene.Node("Player");
    auto* rig = scene.Node("Follow")->AddComponent<ThirdPersonCamera>();
    rig->target = player;
    // With 0 the rig does not lag behind its place, which the tight distance and offset checks
    // below depend on.
    rig->followSpeed = 0;
    rig->pitch = 20;
    Input& input = scene.engine->GetInput();
    input.SetAxis("Mouse X", 1.0f);
    input.SetAxis("Mouse Y", 1.0f);
    // Holding both axes at 1 turns the orbit 3 degrees a frame: ten frames give a yaw of 30 and
    // take the pitch from 20 down to -10.
    scene.engine.Frames(10);
    EXPECT_NEAR(rig->yaw, 30.0f, 1e-3f);
    EXPECT_NEAR(rig->pitch, 20.0f - 30.0f, 1e-3f);
    Vector3 pivot(0, rig->height, 0);
    EXPECT_NEAR(Vector3::Distance(rig->Node().Position(), pivot), rig->distance, 1e-3f);
    // Both directions are unit vectors, so a difference of zero length means the rig looks
    // straight at the pivot above the player.
    EXPECT_NEAR((rig->Node().Forward() - (pivot - rig->Node().Position()).Normalized()).Magnitude(), 0.0f, 1e-3f);

    // The mouse axes are still at 1, so without the lock the next ten frames would turn the yaw on
    // to 60.
    rig->SetLockCamera(true);
    Vector3 offset = rig->Node().Position() - player->Position();
    player->SetPosition(Vector3(5, 0, 2));
    scene.engine.Frames(10);
    EXPECT_NEAR(rig->yaw, 30.0f, 1e-3f);
    EXPECT_NEAR((rig->Node().Position() - player->Position() - offset).Magnitude(), 0.0f, 1e-3f);
}

TEST(KitThirdPersonCamera, EasesTowardItsPlaceAfterTheFirstSnap) {
    PhysicsScene scene;
    SceneNode* player = scene.Node("Player");
    auto* rig = scene.Node("Follow")->AddComponent<ThirdPersonCamera>();
    rig->target = player;
    // The first frame puts the rig straight at its place, so the easing is measured from a settled
    // start.
    scene.engine.Frames(1);
    Vector3 start = rig->Node().Position();
    player->SetPosition(Vector3(0, 0, 10));
    scene.engine.Frames(1);
    float moved = rig->Node().Position().z - start.z;
    // The target jumped 10 units. One frame must cover part of that, neither standing still nor
    // snapping.
    EXPECT_GT(moved, 0.5f);
    EXPECT_LT(moved, 5.0f);
    scene.engine.Frames(120);
    EXPECT_NEAR(Vector3::Distance(rig->Node().Position(), rig->DesiredPosition()), 0.0f, 1e-2f);
}

}  // namespace
