// Contacts between colliders at rest are carried from step to step untested; anything that changes
// one side (a move, a resize, a trigger switch, a body coming or going) must be seen the next step.
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// A kinematic ball resting against a box without a body, both still for three steps.
struct Resting {
    PhysicsScene scene;
    SceneNode* ball;
    SceneNode* box;
    BoxCollider* boxCollider;
    ContactRecorder* ballHears;
    // With default sizes the ball reaches x 0.5 and the box starts at 0.4, so they overlap by 0.1.
    // The ground plane is off so that the box is the only thing the ball can touch. Three steps
    // leave one enter and two stays on record.
    Resting() {
        scene.World().SetGroundPlaneEnabled(false);
        ball = scene.Node("Ball", Vector3(0, 5, 0));
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>()->isKinematic = true;
        ballHears = ball->AddComponent<ContactRecorder>();
        box = scene.Node("Box", Vector3(0.9f, 5, 0));
        boxCollider = box->AddComponent<BoxCollider>();
        scene.Steps(3);
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(Resting&)> change;
    int collisionEnters, collisionStays, collisionExits, triggerEnters;  // over the change and two steps
};
// googletest picks this overload up and prints the case name on failure instead of the raw bytes
// of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class RestingChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(RestingChanges, TheNextStepSeesWhatChanged) {
    const ChangeCase& c = GetParam();
    Resting r;
    // Checks the starting counts first, since the expected enters and stays below are added to
    // them.
    ASSERT_EQ(r.ballHears->Count("CollisionEnter"), 1);
    ASSERT_EQ(r.ballHears->Count("CollisionStay"), 2);
    c.change(r);
    r.scene.Steps(2);
    EXPECT_EQ(r.ballHears->Count("CollisionEnter"), 1 + c.collisionEnters);
    EXPECT_EQ(r.ballHears->Count("CollisionStay"), 2 + c.collisionStays);
    EXPECT_EQ(r.ballHears->Count("CollisionExit"), c.collisionExits);
    EXPECT_EQ(r.ballHears->Count("TriggerEnter"), c.triggerEnters);
}

// A still pair gives a stay on each of the two steps. Shrunk to 0.1, the box starts at x 0.85,
// beyond the ball's 0.5, so the contact exits. Becoming a trigger ends the collision and starts a
// trigger contact for the same pair. With the body removed, the first step still reports a stay
// and the second brings the exit.
INSTANTIATE_TEST_SUITE_P(
    Physics, RestingChanges,
    ::testing::Values(
        ChangeCase{"nothing", [](Resting&) {}, 0, 2, 0, 0},
        ChangeCase{"the box put back where it was", [](Resting& r) { r.box->SetPosition(Vector3(0.9f, 5, 0)); }, 0, 2, 0, 0},
        ChangeCase{"the box moved away by code", [](Resting& r) { r.box->SetPosition(Vector3(5, 5, 0)); }, 0, 0, 1, 0},
        ChangeCase{"the box shrunk", [](Resting& r) { r.boxCollider->size = Vector3(0.1f, 0.1f, 0.1f); }, 0, 0, 1, 0},
        ChangeCase{"the box made a trigger", [](Resting& r) { r.boxCollider->isTrigger = true; }, 0, 0, 1, 1},
        ChangeCase{"the box switched off and on between steps",
                   [](Resting& r) {
                       // The box ends up active in the same place, yet the contact counts as a new
                       // one: an exit, then an enter and a stay over the two steps.
                       r.box->SetActive(false);
                       r.box->SetActive(true);
                   },
                   1, 1, 1, 0},
        ChangeCase{"the box's parent moved",
                   [](Resting& r) {
                       // The cart stands at the origin, so taking the box as a child does not
                       // shift it. Only the cart's move carries the box 4 along z, without a
                       // SetPosition on the box itself.
                       SceneNode* cart = r.scene.Node("Cart", Vector3(0, 0, 0));
                       r.box->SetParent(cart);
                       cart->SetPosition(Vector3(0, 0, 4));
                   },
                   0, 0, 1, 0},
        ChangeCase{"the ball's body removed",
                   // removed at the end of the first frame, after its step
                   [](Resting& r) { r.ball->RemoveComponent(r.ball->GetComponent<Rigidbody>()); }, 0, 1, 1, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) if (ch == ' ' || ch == '\'') ch = '_';
        return name;
    });

TEST(PhysicsRestingContacts, ABodyAddedToAStillColliderStartsItsContacts) {
    PhysicsScene scene;
    scene.World().SetGroundPlaneEnabled(false);
    SceneNode* post = scene.Node("Post", Vector3(0, 5, 0));
    post->AddComponent<CapsuleCollider>();
    auto* postHears = post->AddComponent<ContactRecorder>();
    // The wall's near face is at x 0.1, inside the capsule's radius of 0.5, so the shapes overlap
    // from the start and only the lack of a body keeps them from meeting.
    SceneNode* wall = scene.Node("Wall", Vector3(0.6f, 5, 0));
    wall->AddComponent<BoxCollider>();
    scene.Steps(3);
    EXPECT_EQ(postHears->Count("CollisionEnter"), 0) << "two colliders that cannot move never meet";
    post->AddComponent<Rigidbody>()->isKinematic = true;
    scene.Steps(2);
    EXPECT_EQ(postHears->Count("CollisionEnter"), 1);
    EXPECT_EQ(postHears->Count("CollisionStay"), 1);
}

// The body a collider belongs to follows the tree: found again after the tree changed.
TEST(PhysicsRestingContacts, TheAttachedBodyFollowsParentsAndComponents) {
    PhysicsScene scene;
    SceneNode* cart = scene.Node("Cart");
    SceneNode* wheel = cart->CreateChild("Wheel");
    auto* collider = wheel->AddComponent<SphereCollider>();
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_FALSE(collider->CanMove());

    auto* cartBody = cart->AddComponent<Rigidbody>();
    // The new body sits on the parent and is found at once, with no step in between.
    EXPECT_EQ(collider->AttachedRigidbody(), cartBody);
    EXPECT_TRUE(collider->CanMove());

    SceneNode* truck = scene.Node("Truck");
    auto* truckBody = truck->AddComponent<Rigidbody>();
    wheel->SetParent(truck);
    EXPECT_EQ(collider->AttachedRigidbody(), truckBody);

    truck->RemoveComponent(truckBody);
    // Removal takes effect at the end of the frame, so the body is gone only after this step.
    scene.Steps(1);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    EXPECT_FALSE(collider->CanMove());
}

}  // namespace
