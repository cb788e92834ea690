/*
 * Checks when trigger contacts are entered, kept and left, and which side hears of it. Contacts
 * are judged per physics step from where the colliders then stand, and a listener is handed the
 * other side's collider. Later tests change the pair in mid-contact, by switching a collider off,
 * destroying a node or acting inside a callback, to pin down when the exit arrives. The last one
 * covers 2D colliders, which pair only with each other.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/PhysicsScene.h"

namespace {

struct TriggerCase {
    const char* name;
    // Must hold at least one position, since the first is also where the mover is created.
    std::vector<float> moverX;  // mover position before each physics step
    bool moverHasBody;
    int enters, stays, exits;
};

class TriggerCounts : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerCounts, EnterStayExitOnBothSidesWithTheOtherTag) {
    const TriggerCase& c = GetParam();
    PhysicsScene scene;
    SceneNode* zone = scene.Node("Zone");
    zone->SetTag("Goal");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    auto* zoneHears = zone->AddComponent<ContactRecorder>();

    SceneNode* mover = scene.Node("Ball", Vector3(c.moverX.front(), 0, 0));
    mover->SetTag("Player");
    mover->AddComponent<SphereCollider>();
    // Without a body neither collider counts as able to move, even though the loop below still
    // places the mover by hand.
    if (c.moverHasBody) mover->AddComponent<Rigidbody>()->isKinematic = true;
    auto* moverHears = mover->AddComponent<ContactRecorder>();

    for (float x : c.moverX) {
        mover->SetPosition(Vector3(x, 0, 0));
        scene.Steps(1);
    }
    for (ContactRecorder* side : {zoneHears, moverHears}) {
        EXPECT_EQ(side->Count("TriggerEnter"), c.enters) << c.name;
        EXPECT_EQ(side->Count("TriggerStay"), c.stays) << c.name;
        EXPECT_EQ(side->Count("TriggerExit"), c.exits) << c.name;
        EXPECT_EQ(side->Count("CollisionEnter"), 0) << c.name;
    }
    for (auto& tag : zoneHears->tags) EXPECT_EQ(tag, "Player");
    for (auto& tag : moverHears->tags) EXPECT_EQ(tag, "Goal");
}

// The box reaches 0.5 and the ball has radius 0.5, so they touch while x is within 1 of the
// centre: -1.01 is outside, -0.99 inside. Passing through gives an enter at 0, stays at 0.2 and
// 0.4 and an exit at 3. Coming back alternates in and out, so there are two enters and two exits
// but no stay.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerCounts,
    ::testing::Values(TriggerCase{"passes through", {-3, 0, 0.2f, 0.4f, 3}, true, 1, 2, 1},
                      TriggerCase{"never touches", {-3, -3, -3}, true, 0, 0, 0},
                      TriggerCase{"stays inside", {0, 0, 0, 0}, true, 1, 3, 0},
                      TriggerCase{"comes back", {0, 3, 0.5f, 3}, true, 2, 0, 2},
                      TriggerCase{"touches the edge", {-1.01f, -0.99f, -0.99f}, true, 1, 1, 0},
                      TriggerCase{"nothing that can move", {0, 0, 3}, false, 0, 0, 0}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

// A trigger box and a kinematic ball on the same spot. The two steps in the constructor leave one
// enter and one stay on record.
struct Overlapping {
    PhysicsScene scene;
    SceneNode* zone;
    SceneNode* mover;
    ContactRecorder* zoneHears;
    ContactRecorder* moverHears;
    Overlapping() {
        zone = scene.Node("Zone");
        zone->AddComponent<BoxCollider>()->isTrigger = true;
        zoneHears = zone->AddComponent<ContactRecorder>();
        mover = scene.Node("Mover");
        mover->AddComponent<SphereCollider>();
        mover->AddComponent<Rigidbody>()->isKinematic = true;
        moverHears = mover->AddComponent<ContactRecorder>();
        scene.Steps(2);
    }
};

TEST(PhysicsTriggers, StayOncePerPhysicsStepAndNoneAtTimeScaleZero) {
    Overlapping o;
    ASSERT_EQ(o.zoneHears->Count("TriggerStay"), 1);
    long steps = o.scene.World().StepCount();
    // 0.5 s of 1/60 s frames is 25 steps, whatever the frame count.
    o.scene.engine.Seconds(0.5);
    EXPECT_EQ(o.zoneHears->Count("TriggerStay"), 26);
    EXPECT_EQ(o.scene.World().StepCount(), steps + 25);

    o.scene.engine->GetClock().SetTimeScale(0);
    // Frames still run at time scale 0, but no physics step does.
    o.scene.engine.Frames(30);
    EXPECT_EQ(o.zoneHears->Count("TriggerStay"), 26);
    EXPECT_EQ(o.scene.World().StepCount(), steps + 25);
}

TEST(PhysicsTriggers, SwitchingAColliderOffSendsExitsToBothSidesAtOnce) {
    Overlapping o;
    // The exits arrive inside this call, before any step, and the steps after it must not send
    // them again.
    o.zone->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(o.zoneHears->Count("TriggerExit"), 1);
    EXPECT_EQ(o.moverHears->Count("TriggerExit"), 1);
    o.scene.Steps(3);
    EXPECT_EQ(o.moverHears->Count("TriggerStay"), 1);
    EXPECT_EQ(o.moverHears->Count("TriggerExit"), 1);
    o.zone->GetComponent<BoxCollider>()->SetEnabled(true);
    o.scene.Steps(1);
    EXPECT_EQ(o.moverHears->Count("TriggerEnter"), 2);
}

TEST(PhysicsTriggers, DestroyingANodeTellsOnlyTheOtherSideAndStopsReporting) {
    Overlapping o;
    // Goes empty when the node is destroyed, which a raw pointer would not show. From then on
    // o.moverHears must not be read, as it went with its node.
    Ref<SceneNode> gone(o.mover);
    o.mover->Destroy();
    o.scene.Steps(1);  // the destroy happens at the end of this frame
    ASSERT_FALSE(gone);
    EXPECT_EQ(o.zoneHears->Count("TriggerExit"), 1);
    // Read after the destroying frame, whose own step may still have counted a stay.
    int stays = o.zoneHears->Count("TriggerStay");
    o.scene.Steps(3);
    EXPECT_EQ(o.zoneHears->Count("TriggerStay"), stays);
    EXPECT_TRUE(o.scene.engine.Errors().empty());
}

// Switches the other collider off while hearing about it.
class SwitchOffOnEnter : public Component, public PhysicsListener {
public:
    int enters = 0;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        // Changes the pair while its events are being delivered, before the other side has been
        // told.
        other.SetEnabled(false);
    }
};

TEST(PhysicsTriggers, AListenerMaySwitchTheOtherColliderOffWhileHearing) {
    PhysicsScene scene;
    SceneNode* zone = scene.Node("Zone");
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    auto* picker = zone->AddComponent<SwitchOffOnEnter>();
    SceneNode* item = scene.Node("Item");
    item->AddComponent<SphereCollider>();
    item->AddComponent<Rigidbody>()->isKinematic = true;
    auto* itemHears = item->AddComponent<ContactRecorder>();
    scene.Steps(3);
    EXPECT_EQ(picker->enters, 1);
    // The item's own enter was dropped once its collider went off; its exit came instead.
    EXPECT_EQ(itemHears->Count("TriggerEnter"), 0);
    EXPECT_EQ(itemHears->Count("TriggerExit"), 1);
    EXPECT_EQ(itemHears->Count("TriggerStay"), 0);
}

TEST(PhysicsTriggers, TwoDimensionalCollidersMeetOnlyEachOther) {
    PhysicsScene scene;
    SceneNode* cursor = scene.Node("Cursor", Vector3(0, 0, 0));
    cursor->AddComponent<CircleCollider2D>()->isTrigger = true;
    auto* hears = cursor->AddComponent<ContactRecorder>();
    SceneNode* zone = scene.Node("Zone", Vector3(60, 0, 5));  // z does not matter in 2D
    zone->SetTag("Good");
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->size = Vector2(100, 20);
    // Overlaps the cursor at the origin and has a body, yet must not be reported, because its
    // collider is a 3D one.
    SceneNode* solid = scene.Node("Solid");
    solid->AddComponent<SphereCollider>();
    solid->AddComponent<Rigidbody>()->isKinematic = true;

    scene.Steps(1);
    EXPECT_EQ(hears->Count("TriggerEnter"), 0);  // circle 0.5 at 0, box spans 10..110
    // The circle now spans 9.8 to 10.8 and so reaches past the box edge at 10.
    cursor->SetPosition(Vector3(10.3f, 0, 0));
    scene.Steps(2);
    EXPECT_EQ(hears->Count("TriggerEnter"), 1);
    EXPECT_EQ(hears->Count("TriggerStay"), 1);
    ASSERT_FALSE(hears->tags.empty());
    EXPECT_EQ(hears->tags.front(), "Good");
    // A turned box: rotated 90 degrees it spans y -50..50 at x 50..70.
    zone->SetEulerAngles(Vector3(0, 0, 90));
    scene.Steps(1);
    EXPECT_EQ(hears->Count("TriggerExit"), 1);
}

}  // namespace
