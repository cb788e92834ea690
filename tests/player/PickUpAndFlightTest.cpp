/*
 * Lets the player pick up, hold and send off an item in a running level, stepping simulated time
 * between checks. The book lies close enough for touch alone to start the pick-up, so the tests
 * give no command for it; one test instead has the level create the item in the hand. Settling
 * takes one second, and tests that go on to use an item picked up by touch wait 1.1 s first.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "level/GameplayWorld.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/Controls.h"
#include "player/CurveMovement.h"
#include "player/vPickupItem.h"
#include "support/Probe.h"

namespace {

// A book lying between the player's hands, and a desk to send it to.
std::string BookAndDesk(int itemType) {
    // itemType goes into the JSON as a bare number and chooses the bone that will hold the book: 0
    // is LeftHand, 1 RightHand, 2 Spine. The settling test compares the final pose with the
    // in-hand values given here.
    return R"({"name": "Book", "position": [0, 1.3, 0.2], "components": [
        {"type": "vPickupItem", "itemName": "Book", "itemType": )" + std::to_string(itemType) + R"(,
         "objectPosInHand": [0, 0.1, 0.05], "objectRotInHand": [0, 90, 0], "objectScaleInHand": [0.5, 0.5, 0.5]},
        {"type": "BoxCollider", "isTrigger": true, "size": [1.2, 0.4, 0.4]},
        {"type": "Rigidbody", "useGravity": false, "isKinematic": true},
        {"type": "CurveMovement", "isPosition": true, "directionFactor": 1, "heightFactor": 0.5,
         "animationCurve": [[0, 0], [0.5, 1], [1, 0]]}]},
      {"name": "Desk", "position": [2, 0.8, 1]})";
}

class PickUp : public ::testing::TestWithParam<std::pair<int, const char*>> {};

// Times add up from the pick-up: 3 frames are 0.05 s, 0.45 s more makes 0.5 s, and 0.55 s more
// makes 1.05 s, just past the full second. Parent, tag, layer and the disabled pick-up component
// change at once, while the pose is reached only by the end.
TEST_P(PickUp, ItemSettlesOnItsBoneOneSecondAfterThePickUp) {
    auto [itemType, bone] = GetParam();
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level(BookAndDesk(itemType)));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);  // play area on; the first physics step finds the touch

    PlayerController* player = world.Manager().currentPlayer.Get();
    ASSERT_NE(player, nullptr);
    SceneNode* book = player->GetObjectInHand();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Name(), "Book");
    EXPECT_EQ(book->Parent()->Name(), bone);
    EXPECT_EQ(book->Tag(), "Player");
    EXPECT_EQ(book->Layer(), 8);
    EXPECT_FALSE(book->GetComponent<vPickupItem>()->Enabled());
    EXPECT_EQ(GameManager::Instance->tempItemName, "Book");
    EXPECT_FALSE(player->rightPickBox->ActiveSelf());
    EXPECT_FALSE(player->leftPickBox->ActiveSelf());

    // Each step starts from the current pose, so the item is still on its way a few frames in.
    world.engine.Frames(3);
    EXPECT_GT((book->LocalPosition() - Vector3(0, 0.1f, 0.05f)).Magnitude(), 1e-2f);
    world.engine.Seconds(0.45);
    EXPECT_EQ(book->GetComponent<Rigidbody>(), nullptr);
    // The task line stepped half a second after the pick-up.
    EXPECT_EQ(world.Screens().controls->TaskText(), "Pick up the book");

    world.engine.Seconds(0.55);
    EXPECT_LT((book->LocalPosition() - Vector3(0, 0.1f, 0.05f)).Magnitude(), 1e-4f);
    EXPECT_LT((book->LocalScale() - Vector3(0.5f, 0.5f, 0.5f)).Magnitude(), 1e-4f);
    EXPECT_LT(Quaternion::Angle(book->LocalRotation(), Quaternion::Euler(0, 90, 0)), 0.05f);
    EXPECT_EQ(book->Parent()->Name(), bone);
}

INSTANTIATE_TEST_SUITE_P(EachHold, PickUp,
                         ::testing::Values(std::pair{0, "LeftHand"}, std::pair{1, "RightHand"}, std::pair{2, "Spine"}));

TEST(CurveFlight, CarriedItemLandsOnTheTargetUnderThePlayArea) {
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level(BookAndDesk(1)));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);
    world.engine.Seconds(1.1);
    LevelBasedParams& level = *world.Manager().currentLevel;
    SceneNode* book = world.Manager().currentPlayer->GetObjectInHand();
    ASSERT_NE(book, nullptr);
    SceneNode* desk = level.playArea->Find("Desk");

    // Read before the flight begins, because the straight line below runs from this point.
    Vector3 start = book->Position();
    level.PickableItemCurveMovement(desk);
    EXPECT_EQ(book->Parent(), desk);
    world.engine.Seconds(0.25);
    // Half way along, lifted by the arc above the straight line.
    Vector3 straight = Vector3::Lerp(start, desk->Position(), 0.5f);
    // The curve peaks at 1 half way with a heightFactor of 0.5; the check asks for a rise of only
    // 0.2, which leaves room for a frame that does not land exactly on the middle.
    EXPECT_GT(book->Position().y, straight.y + 0.2f);
    EXPECT_TRUE(book->GetComponent<CurveMovement>()->IsFlying());
    // 0.25 s and 0.35 s make 0.6 s, by which time the flight of about half a second is over.
    // During it the book is a child of the desk, and on landing it goes to the play area while
    // keeping the desk's position.
    world.engine.Seconds(0.35);
    EXPECT_FALSE(book->GetComponent<CurveMovement>()->IsFlying());
    EXPECT_EQ(book->Parent(), level.playArea.Get());
    EXPECT_LT((book->Position() - desk->Position()).Magnitude(), 1e-4f);
    // The record of the object in hand is left as it was.
    EXPECT_EQ(world.Manager().currentPlayer->GetObjectInHand(), book);
}

// No frame runs between InstantiateItem and the checks, so the item has to be on its bone when the
// call returns, without the one-second settling.
TEST(CurveFlight, ItemRecreatedInHandIsHeldAtOnceWithoutItsPickEvent) {
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level());
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.Manager().currentLevel->InstantiateItem("Book");
    SceneNode* book = world.Manager().currentPlayer->GetObjectInHand();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Parent()->Name(), "RightHand");
    EXPECT_EQ(book->Tag(), "Player");
    EXPECT_EQ(GameManager::Instance->tempItemName, "Book") << "a held item keeps its name for the next switch";
}

// A book with a second touch sphere reaching well ahead of the hand: once carried, the sphere still
// senses (only the first collider is switched off) and wears the player's tag. A mark and another
// book are put where the sphere reaches.
constexpr const char* LongReachBook = R"({"name": "Book", "position": [0, 1.3, 0.2], "components": [
    {"type": "vPickupItem", "itemName": "Book", "itemType": 1, "objectScaleInHand": [1, 1, 1]},
    {"type": "BoxCollider", "isTrigger": true, "size": [1.2, 0.4, 0.4]},
    {"type": "SphereCollider", "isTrigger": true, "radius": 0.3, "center": [0, 0, 2.5]}]},
  {"name": "Mark", "active": false, "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.6, 0.6, 0.6]},
    {"type": "TriggerZone", "onPlayerEnter": [{"target": "/PlayArea/Counter", "component": "Probe", "op": "Ping"}]}]},
  {"name": "Apple", "active": false, "components": [{"type": "vPickupItem", "itemName": "Apple"},
    {"type": "BoxCollider", "isTrigger": true, "size": [0.6, 0.6, 0.6]}]},
  {"name": "Counter", "components": [{"type": "Probe"}]})";

// The checks for no effect come first and the positive one last: the final ping proves that the
// mark and its counter work, so the earlier zero was not just a dead trigger.
TEST(CarriedItem, IsNotTakenForThePlayerByAMarkOrAnotherPickUp) {
    GameplayWorld world;
    world.engine->GetRegistry().Component<Probe>("Probe");
    world.WriteLevel(2, gameplay_world::Level(LongReachBook));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);
    world.engine.Seconds(1.1);
    PlayerController* player = world.Manager().currentPlayer.Get();
    SceneNode* book = player->GetObjectInHand();
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->Name(), "Book");
    ASSERT_TRUE(vPickupItem::IsCarried(*book));

    // A sphere's bounds are symmetric about it, so their midpoint is its centre in the world,
    // however the hand has turned it.
    Vector3 low, high;
    book->GetComponent<SphereCollider>()->WorldShape().Bounds(low, high);
    Vector3 reach = (low + high) * 0.5f;
    ASSERT_GT((reach - player->Node().Position()).Magnitude(), 1.5f) << "the sphere reaches past the player";
    SceneNode* area = world.Manager().currentLevel->playArea.Get();
    SceneNode* mark = area->Find("Mark");
    SceneNode* apple = area->Find("Apple");
    Probe* entered = area->Find("Counter")->GetComponent<Probe>();
    // Both nodes are moved while inactive, so they first become active inside the sphere's reach
    // and not at the place the level gave them.
    for (SceneNode* node : {mark, apple}) {
        node->SetPosition(reach);
        node->SetActive(true);
    }
    // A few frames give the physics steps time to find the overlaps, without which zero pings
    // would mean nothing.
    world.engine.Frames(4);

    EXPECT_EQ(entered->pings, 0);
    EXPECT_TRUE(apple->GetComponent<vPickupItem>()->Enabled());
    EXPECT_EQ(player->GetObjectInHand(), book);

    // The player's own body still counts.
    mark->SetPosition(player->Node().Position() + Vector3(0, 1, 0));
    world.engine.Frames(4);
    EXPECT_EQ(entered->pings, 1);
}

}  // namespace
