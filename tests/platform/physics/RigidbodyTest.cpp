/*
 * Checks how rigid bodies move and collide by running a known number of physics steps and
 * comparing the result with hand-worked mechanics. A step lasts 0.02 s, so 50 steps make one
 * second. Tests set forces or velocities, step the scene, then read position, velocity and contact
 * state. Where the ground would interfere, the plane is switched off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// Returns the body, from which tests reach the node through Node(). It is dynamic and falls unless
// the test changes that.
Rigidbody* Ball(PhysicsScene& scene, const Vector3& at, float radius = 0.5f) {
    SceneNode* node = scene.Node("Ball", at);
    node->AddComponent<SphereCollider>()->radius = radius;
    return node->AddComponent<Rigidbody>();
}

TEST(PhysicsBodies, AFallingSphereLandsOnTheGroundPlaneAndRests) {
    PhysicsScene scene;
    Rigidbody* ball = Ball(scene, Vector3(0, 5, 0));
    // Free fall of 4.5 m takes about 0.96 s.
    scene.Steps(45);
    // After 45 steps, or 0.9 s, the ball has dropped about 4 m and its centre is near y 1, still
    // in the air.
    EXPECT_GT(ball->Node().Position().y, 0.6f);
    EXPECT_FALSE(ball->Grounded());
    EXPECT_NEAR(ball->velocity.y, -9.81f * 0.9f, 0.05f);
    scene.Steps(15);
    EXPECT_NEAR(ball->Node().Position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(ball->velocity.y, 0.0f, 1e-4f);
    EXPECT_TRUE(ball->Grounded());
    scene.Steps(50);
    EXPECT_NEAR(ball->Node().Position().y, 0.5f, 1e-4f);
}

TEST(PhysicsBodies, ASlidingSphereStartsRollingAndKeepsFiveSevenths) {
    PhysicsScene scene;
    Rigidbody* ball = Ball(scene, Vector3(0, 0.5f, 0));
    // Lets the ball settle on the plane before the push.
    scene.Steps(2);
    ball->AddForce(Vector3(2, 0, 0), ForceMode::VelocityChange);
    // Friction takes speed and gives spin until the two match. For a solid sphere that leaves 5/7
    // of the speed: 2 m/s becomes about 1.43, with a spin of about -2.86 at radius 0.5.
    scene.Steps(30);
    // Rolling without slipping: the contact point is still, so spin = -v / r around z.
    EXPECT_NEAR(ball->velocity.x, 2.0f * 5.0f / 7.0f, 0.02f);
    EXPECT_NEAR(ball->angularVelocity.z, -ball->velocity.x / 0.5f, 0.05f);
    EXPECT_GT(ball->Node().Position().x, 0.5f);
    EXPECT_GT(Quaternion::Angle(ball->Node().Rotation(), Quaternion::Identity()), 30.0f);
}

TEST(PhysicsBodies, TorqueOnAGroundedSphereDrivesItAlongUnderTheSpinCap) {
    PhysicsScene scene;
    Rigidbody* ball = Ball(scene, Vector3(0, 0.5f, 0));
    // At radius 0.5 a cap of 4 rad/s allows a rolling speed of at most 2 m/s, so the 1.5 expected
    // below lies close under it.
    ball->maxAngularVelocity = 4.0f;
    scene.Steps(2);
    for (int i = 0; i < 100; ++i) {
        // The torque acts for one step only, so it is added again on every pass.
        ball->AddTorque(Vector3(5, 0, 0));
        scene.Steps(1);
        ASSERT_LE(ball->angularVelocity.Magnitude(), 4.0f + 1e-3f);
    }
    // Spin around +x rolls the ball forward (+z).
    EXPECT_GT(ball->Node().Position().z, 1.0f);
    EXPECT_GT(ball->velocity.z, 1.5f);
    EXPECT_NEAR(ball->Node().Position().x, 0.0f, 1e-4f);
}

TEST(PhysicsBodies, ForcesLastOneStepAndImpulsesDivideByMass) {
    PhysicsScene scene;
    scene.World().SetGroundPlaneEnabled(false);
    Rigidbody* body = Ball(scene, Vector3(0, 10, 0));
    body->useGravity = false;
    body->mass = 2.0f;
    body->AddForce(Vector3(4, 0, 0));  // 2 m/s^2 for one step
    // The force counts in the first of the three steps only; lasting for all of them it would give
    // 0.12 instead of 0.04.
    scene.Steps(3);
    EXPECT_NEAR(body->velocity.x, 2.0f * 0.02f, 1e-5f);
    body->AddForce(Vector3(0, 0, 6), ForceMode::Impulse);
    // An impulse changes velocity in the call itself, 6 / 2 = 3, with no step needed.
    EXPECT_NEAR(body->velocity.z, 3.0f, 1e-5f);
    // One step of drag takes 10 * 0.02 = 0.2 of the speed, leaving 2.4.
    body->drag = 10.0f;
    scene.Steps(1);
    EXPECT_NEAR(body->velocity.z, 3.0f * 0.8f, 1e-4f);
}

struct KinematicCase {
    const char* name;
    bool isKinematic;
    bool expectMoved;
};

class KinematicBodies : public ::testing::TestWithParam<KinematicCase> {};

TEST_P(KinematicBodies, OnlyDynamicBodiesAreIntegrated) {
    const KinematicCase& c = GetParam();
    PhysicsScene scene;
    Rigidbody* body = Ball(scene, Vector3(0, 3, 0));
    // Both cases get the same velocity, force and torque, so isKinematic alone decides whether the
    // body moves.
    body->isKinematic = c.isKinematic;
    body->velocity = Vector3(1, 0, 0);
    body->AddForce(Vector3(0, 0, 50));
    body->AddTorque(Vector3(0, 50, 0));
    scene.Steps(10);
    Vector3 p = body->Node().Position();
    EXPECT_EQ(p != Vector3(0, 3, 0), c.expectMoved) << c.name;
    if (c.isKinematic) {
        EXPECT_EQ(body->Node().Rotation().w, 1.0f);
        body->MovePosition(Vector3(4, 1, 0));
        EXPECT_EQ(body->Node().Position(), Vector3(0, 3, 0));  // put at the next step
        scene.Steps(1);
        EXPECT_EQ(body->Node().Position(), Vector3(4, 1, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, KinematicBodies,
                         ::testing::Values(KinematicCase{"kinematic", true, false},
                                           KinematicCase{"dynamic", false, true}));

TEST(PhysicsBodies, ABoxFallsOntoAStaticBoxRestsOnItAndReportsTheContact) {
    PhysicsScene scene;
    scene.World().SetGroundPlaneEnabled(false);
    SceneNode* table = scene.Node("Table", Vector3(0, 1, 0));
    table->SetTag("Table");
    table->AddComponent<BoxCollider>()->size = Vector3(4, 0.2f, 4);
    // Turning around y keeps the top level, and makes the crate meet a box that is not aligned
    // with the axes.
    table->SetEulerAngles(Vector3(0, 30, 0));
    auto* tableHears = table->AddComponent<ContactRecorder>();

    SceneNode* crate = scene.Node("Crate", Vector3(0.3f, 3, 0));
    crate->SetTag("Crate");
    crate->AddComponent<BoxCollider>()->size = Vector3(0.5f, 0.5f, 0.5f);
    auto* body = crate->AddComponent<Rigidbody>();
    body->velocity = Vector3(1, 0, 0);
    auto* crateHears = crate->AddComponent<ContactRecorder>();

    scene.Steps(150);
    // Table top at 1.1, crate half height 0.25; friction has stopped the slide.
    EXPECT_NEAR(crate->Position().y, 1.35f, 0.01f);
    EXPECT_NEAR(body->velocity.Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(body->Grounded());
    EXPECT_EQ(crateHears->Count("CollisionEnter"), 1);
    EXPECT_EQ(tableHears->Count("CollisionEnter"), 1);
    EXPECT_GT(crateHears->Count("CollisionStay"), 50);
    EXPECT_EQ(crateHears->Count("CollisionExit"), 0);
    EXPECT_EQ(crateHears->tags.front(), "Table");
    EXPECT_EQ(tableHears->tags.front(), "Crate");
}

TEST(PhysicsBodies, TwoBodiesMeetingHeadOnStopAndShareMomentum) {
    PhysicsScene scene;
    scene.World().SetGroundPlaneEnabled(false);
    Rigidbody* left = Ball(scene, Vector3(-2, 5, 0));
    Rigidbody* right = Ball(scene, Vector3(2, 5, 0));
    left->useGravity = right->useGravity = false;
    right->mass = 3.0f;
    left->velocity = Vector3(4, 0, 0);
    // The centres start 4 apart and touch at 1, so at 4 m/s they meet after 0.75 s, well within
    // the 1.2 s run.
    scene.Steps(60);
    // Perfectly inelastic: 4 * 1 / (1 + 3) = 1 m/s together, never overlapping by much.
    EXPECT_NEAR(left->velocity.x, 1.0f, 1e-3f);
    EXPECT_NEAR(right->velocity.x, 1.0f, 1e-3f);
    EXPECT_GE(right->Node().Position().x - left->Node().Position().x, 1.0f - 0.05f);
}

}  // namespace
