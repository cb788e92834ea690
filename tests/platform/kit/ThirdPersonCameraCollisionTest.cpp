#include <gtest/gtest.h>

#include "platform/kit/ThirdPersonCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace {

struct Rig {
    PhysicsScene scene;
    SceneNode* player = scene.Node("Player");
    ThirdPersonCamera* camera = scene.Node("Follow")->AddComponent<ThirdPersonCamera>();

    Rig() {
        player->AddComponent<CharacterController>()->center = Vector3(0, 1, 0);  // its own body never counts
        camera->target = player;
        camera->distance = 4;
        camera->height = 1.5f;
        camera->pitch = 0;  // straight behind, at the pivot's height: (0, 1.5, -4)
    }
    SceneNode* Wall(float z, float thickness = 0.2f) {
        SceneNode* node = scene.Node("Wall", Vector3(0, 1.5f, z));
        node->AddComponent<BoxCollider>()->size = Vector3(10, 3, thickness);
        return node;
    }
    float Behind() const { return -camera->Node().Position().z; }
};

// A wall on the arm pulls the camera in front of it at once, whatever the follow speed; one that
// goes away lets it ease back out.
TEST(KitThirdPersonCamera, AWallOnTheArmPullsItInAtOnceAndItEasesBackOut) {
    Rig rig;
    rig.scene.engine.Frames(2);
    EXPECT_NEAR(rig.Behind(), 4.0f, 1e-3f);
    SceneNode* wall = rig.Wall(-2.5f);  // near face at z = -2.4
    rig.scene.engine.Frames(1);
    EXPECT_NEAR(rig.Behind(), 2.4f - rig.camera->collisionRadius, 0.02f);
    wall->SetActive(false);
    rig.scene.engine.Frames(1);
    EXPECT_GT(rig.Behind(), 2.2f);
    EXPECT_LT(rig.Behind(), 3.0f) << "it jumped back out";
    rig.scene.engine.Frames(120);
    EXPECT_NEAR(rig.Behind(), 4.0f, 1e-2f);
}

// Pulled in closer than CloseDistance it rises over the target's head instead of entering it, and
// looks down at it the orbit's way.
TEST(KitThirdPersonCamera, PulledInCloseItRisesOverTheHead) {
    Rig rig;
    rig.Wall(-0.7f);  // near face at z = -0.6: the sphere stops 0.35 behind the pivot
    rig.scene.engine.Frames(2);
    Vector3 at = rig.camera->Node().Position();
    EXPECT_NEAR(at.z, -0.35f, 0.02f);
    float expectedRise = ThirdPersonCamera::RiseHeight * (1.0f - 0.35f / ThirdPersonCamera::CloseDistance);
    EXPECT_NEAR(at.y, 1.5f + expectedRise, 0.02f);
    // Along the orbit's heading, turned from the head (from MinLookAhead behind it) toward the orbit's
    // own pitch by how far in it was pulled, so that it looks ahead over the head, not down onto it.
    Vector3 forward = rig.camera->Node().Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-3f);
    Vector3 stare = Vector3(0, -expectedRise, ThirdPersonCamera::MinLookAhead).Normalized();
    Vector3 orbit = Quaternion::Euler(rig.camera->pitch, rig.camera->yaw, 0.0f) * Vector3::Forward();
    float in = 0.35f / ThirdPersonCamera::CloseDistance;
    Vector3 expected = Vector3::Lerp(stare, orbit, 1.0f - in * in);
    EXPECT_NEAR(forward.y / forward.z, expected.y / expected.z, 0.02f);
    EXPECT_GT(forward.y / forward.z, 0.5f * stare.y / stare.z) << "less than half as steep as a stare at the head";
}

// Triggers, and a radius of 0, leave the arm alone.
TEST(KitThirdPersonCamera, TriggersAndAZeroRadiusDoNotPullItIn) {
    for (bool trigger : {true, false}) {
        SCOPED_TRACE(trigger ? "trigger" : "radius 0");
        Rig rig;
        SceneNode* wall = rig.Wall(-2.5f);
        if (trigger) wall->GetComponent<BoxCollider>()->isTrigger = true;
        else rig.camera->collisionRadius = 0;
        rig.scene.engine.Frames(2);
        EXPECT_NEAR(rig.Behind(), 4.0f, 1e-3f);
    }
}

}  // namespace
