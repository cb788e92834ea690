/*
 * Plays two contests inside a level of GameplayWorld. Each test writes the level, enters it,
 * presses OK and runs two frames before it takes nodes out of the play area. The dance tests move
 * a cursor between trigger zones and follow a press through its grade and the bar to
 * CheckProgress, which alone completes the contest. The karate tests step through the
 * announcements, checking flags, screens and controls at each, and then which character the melee
 * fight uses.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/GameplayWorld.h"
#include "minigames/DanceCompetition.h"
#include "minigames/KarateMatch.h"
#include "platform/kit/MeleeFight.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/Controls.h"
#include "support/Probe.h"

namespace {
// A bar of two zones with a gap between them, a cursor the test moves by hand, grades worth 0.6,
// 0.3 and 0.1, and a probe that counts the contest's completion.
constexpr const char* Contest = R"({"name": "Contest", "components": [{"type": "DanceCompetition",
    "canvas": "Screen", "cursor": "Screen/Cursor", "danceButton": "Screen/Buttons/Dance",
    "statusImage": "Screen/Status", "progressBar": "Screen/Progress",
    "danceGoals": [{"scoreValue": 0.6}, {"scoreValue": 0.3}, {"scoreValue": 0.1}],
    "onCompletion": [{"target": "/PlayArea/Counter", "component": "Probe", "op": "Ping"}]}],
  "children": [{"name": "Screen", "active": false, "children": [
    {"name": "GoalZone", "tag": "Goal", "position": [0, 0, 0],
     "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [100, 50]}]},
    {"name": "GoodZone", "tag": "Good", "position": [300, 0, 0],
     "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [100, 50]}]},
    {"name": "Cursor", "position": [150, 0, 0],
     "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [10, 50]}, {"type": "CollisionDetection"}]},
    {"name": "Buttons", "active": false, "children": [{"name": "Dance", "components": [{"type": "Button", "onClick": [
      {"target": "/PlayArea/Contest", "component": "DanceCompetition", "op": "DanceBtnClicked"}]}]}]},
    {"name": "Status", "active": false, "components": [{"type": "Image"}]},
    {"name": "Progress", "components": [{"type": "Image", "fillAmount": 0}]}]}]},
  {"name": "Counter", "components": [{"type": "Probe"}]})";

class Dancing : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before the level is entered, because the level's JSON names a Probe component
        // that has to be built then.
        world.engine->GetRegistry().Component<Probe>("Probe");
        world.WriteLevel(2, gameplay_world::Level(Contest));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
        area = world.Manager().currentLevel->playArea.Get();
        contest = area->Find("Contest")->GetComponent<DanceCompetition>();
        button = area->Find("Contest/Screen/Buttons/Dance")->GetComponent<Button>();
        cursor = area->Find("Contest/Screen/Cursor");
        // Screen and Buttons are inactive in the JSON; the tests rely on this call to bring them
        // on.
        contest->LetsDance();
    }
    // The zones are 100 wide around 0 and 300, so they cover -50 to 50 and 250 to 350; the cursor,
    // 10 wide, touches neither at its starting place of 150. Moving the node is not enough by
    // itself: time has to run for the overlap to be noticed.
    void MoveCursorTo(float x) {
        cursor->SetLocalPosition({x, 0, 0});
        world.engine.Seconds(0.05);
    }
    bool StatusShown() { return area->Find("Contest/Screen/Status")->ActiveInHierarchy(); }

    // gtest builds a new fixture for each test, so each has a fresh world. The raw pointers below
    // refer to nodes and components of the level loaded in it, and SetUp fills them only after the
    // level is entered.
    GameplayWorld world;
    SceneNode* area = nullptr;
    DanceCompetition* contest = nullptr;
    Button* button = nullptr;
    SceneNode* cursor = nullptr;
};

// At 150 the press has no zone to score it, so it stays pending through 0.1 s without a grade or a
// status picture. Reaching 300 settles it as Good and takes the bar from 0 to 0.3. The button is
// then locked.
TEST_F(Dancing, APressBetweenZonesIsScoredByTheNextZoneEntered) {
    EXPECT_TRUE(area->Find("Contest/Screen/Buttons")->ActiveInHierarchy());
    button->Click();
    world.engine.Seconds(0.1);
    EXPECT_TRUE(contest->WaitingForZone());
    EXPECT_FALSE(StatusShown());
    MoveCursorTo(300);
    EXPECT_EQ(contest->LastGrade(), "Good");
    EXPECT_NEAR(contest->Fill(), 0.3f, 1e-5f);
    EXPECT_TRUE(StatusShown());
    EXPECT_FALSE(button->Interactable());
}

// The first press scores 0.6 and locks the button. The second must neither add to the bar nor stay
// pending, or it would be scored later by a zone the player never aimed at.
TEST_F(Dancing, PressesAreIgnoredUntilCheckProgress) {
    MoveCursorTo(0);
    button->Click();
    world.engine.Seconds(0.05);
    EXPECT_NEAR(contest->Fill(), 0.6f, 1e-5f);
    button->Click();  // not interactable: nothing waits for a zone
    world.engine.Seconds(0.1);
    EXPECT_FALSE(contest->WaitingForZone());
    EXPECT_NEAR(contest->Fill(), 0.6f, 1e-5f);
    // This call hides the status and frees the button for the next press. At 0.6 the bar is not
    // full, so the contest goes on.
    contest->CheckProgress();
    EXPECT_FALSE(StatusShown());
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(contest->Completed());
}

TEST_F(Dancing, AFullBarCompletesAtTheFirstCheckProgressAfterIt) {
    MoveCursorTo(0);
    button->Click();
    world.engine.Seconds(0.05);
    // Without this call the button would still be locked and the second press would be lost.
    contest->CheckProgress();
    // The cursor has not moved since the first press, so a press inside a zone is scored without a
    // new entry into it.
    button->Click();
    world.engine.Seconds(0.05);
    EXPECT_FLOAT_EQ(contest->Fill(), 1.0f);  // 1.2 leaves the bar simply full
    EXPECT_FLOAT_EQ(area->Find("Contest/Screen/Progress")->GetComponent<Image>()->fillAmount, 1.0f);
    // Counter is a sibling of Contest, so it stays within reach when the contest's node is
    // switched off.
    auto* counter = area->Find("Counter")->GetComponent<Probe>();
    // A full bar does not complete anything by itself: the probe is still at 0 until the next
    // CheckProgress.
    EXPECT_EQ(counter->pings, 0);
    contest->CheckProgress();
    EXPECT_EQ(counter->pings, 1);
    EXPECT_TRUE(contest->Completed());
    EXPECT_FALSE(area->Find("Contest")->ActiveInHierarchy());
    // ActiveSelf is asked here because Contest is already off, which would make ActiveInHierarchy
    // false whether or not Screen had been closed.
    EXPECT_FALSE(area->Find("Contest/Screen")->ActiveSelf());
}

// The ring: a spawn place, the screens, and two announcements.
constexpr const char* KarateRing = R"({"name": "Karate", "components": [{"type": "KarateMatch", "playerPos": "Spot",
    "characterTemplates": ["Player", "Player", "Player"], "canvas": "Screen", "fightCompletePopup": "Screen/Done",
    "announcementPanel": "Screen/Panel",
    "announcements": [{"announcementText": "Fight!"}, {"announcementText": "You win!"}]}],
  "children": [{"name": "Spot", "position": [2, 0, 3]},
    {"name": "Screen", "active": false, "children": [
      {"name": "Panel", "active": false, "components": [{"type": "AudioSource"}],
       "children": [{"name": "Text", "components": [{"type": "TextLabel"}]}]},
      {"name": "Done", "active": false}]}]})";

// The match has two announcements, one to open the bout and one to end it. Showing the second sets
// the completion flag at once, while closing its panel brings the final popup and returns the
// controls, so the order of the two calls matters.
TEST(Karate, TheSecondAnnouncementCompletesTheGameBeforeItsPanelCloses) {
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level(KarateRing));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);
    SceneNode* area = world.Manager().currentLevel->playArea.Get();
    auto* match = area->Find("Karate")->GetComponent<KarateMatch>();
    ASSERT_NE(match->Player(), nullptr);
    // The character stands at Spot, [2, 0, 3], so the level's playerPos and not the usual start
    // decides where it appears.
    EXPECT_NEAR(match->Player()->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(match->Player()->Position().z, 3.0f, 1e-4f);
    EXPECT_FALSE(world.Screens().controls->GetCameraTouchpad()->Node().ActiveSelf());

    match->ShowAnnouncement();
    EXPECT_EQ(area->Find("Karate/Screen/Panel/Text")->GetComponent<TextLabel>()->Text(), "Fight!");
    EXPECT_FALSE(world.Manager().gameCompleteFlag);
    match->CloseAnnouncementPanel();
    // Closing the first panel leaves the sprint button hidden and the popup closed, since the bout
    // is still to be fought.
    EXPECT_FALSE(world.Screens().controls->GetSprintButton()->ActiveSelf());
    EXPECT_FALSE(area->Find("Karate/Screen/Done")->ActiveSelf());

    match->ShowAnnouncement();
    EXPECT_TRUE(world.Manager().gameCompleteFlag);
    EXPECT_FALSE(world.Manager().gameStartFlag);
    // The panel is still open although the game already counts as complete.
    EXPECT_TRUE(area->Find("Karate/Screen/Panel")->ActiveSelf());
    EXPECT_EQ(area->Find("Karate/Screen/Panel/Text")->GetComponent<TextLabel>()->Text(), "You win!");
    match->CloseAnnouncementPanel();
    // After the last announcement, closing gives the sprint button back, hides the HUD and opens
    // the popup.
    EXPECT_TRUE(world.Screens().controls->GetSprintButton()->ActiveSelf());
    EXPECT_FALSE(world.MenuActive("HUD"));
    EXPECT_TRUE(area->Find("Karate/Screen/Done")->ActiveSelf());
    EXPECT_FALSE(area->Find("Karate/Screen/Panel")->ActiveSelf());

    match->ShowAnnouncement();  // past the list: nothing shown, nothing read past it
    // The index stays at 2, the length of the list, so further calls cannot run it up.
    EXPECT_EQ(match->AnnouncementIndex(), 2);
}

// A thing put down earlier keeps the player's tag and comes before the ring; the bout is fought by
// the character the ring spawned, whoever else is tagged so.
constexpr const char* PutDownBeforeTheRing = R"({"name": "Book", "tag": "Player"},
  {"name": "Ring", "components": [{"type": "KarateMatch", "playerPos": "Spot",
    "characterTemplates": ["Player", "Player", "Player"]}, {"type": "MeleeFight", "opponent": "Opponent"}],
  "children": [{"name": "Spot", "position": [2, 0, 3]}, {"name": "Opponent", "position": [2, 0, 5]}]})";

TEST(Karate, TheBoutIsFoughtByTheSpawnedCharacterNotTheFirstNodeTaggedPlayer) {
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level(PutDownBeforeTheRing));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);
    world.Manager().currentPlayer->Node().SetActive(false);  // the ring's mark hands the player over
    SceneNode* area = world.Manager().currentLevel->playArea.Get();
    // Book has to be active for the test to mean anything: a search by tag might pass over an
    // inactive node for that reason alone.
    ASSERT_TRUE(area->Find("Book")->ActiveInHierarchy());
    auto* match = area->Find("Ring")->GetComponent<KarateMatch>();
    auto* fight = area->Find("Ring")->GetComponent<MeleeFight>();
    ASSERT_NE(match->Player(), nullptr);

    fight->StartFight();
    EXPECT_TRUE(fight->Running());
    // Compares the nodes themselves, so another character with the same tag or template would not
    // pass.
    EXPECT_EQ(fight->Fighter(), match->Player());
    // Spot and Opponent share x 2 and stand at z 3 and z 5, so the distance is 5 - 3 = 2.
    EXPECT_NEAR(fight->Distance(), 2.0f, 1e-3f);
}
}  // namespace
