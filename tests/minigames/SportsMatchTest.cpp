/*
 * Plays soccer and basketball matches in a running level, with the test standing in for the
 * physics contacts. A throw starts with a click on the real button, which calls ShootBall; the
 * test then calls OnGoal, ResetSoccerPenalty or CheckScore as the scene's triggers would. Timers
 * inside the match decide when the ball leaves, when a result is counted and when the next throw
 * is ready, so the order of reports and the seconds between them are what the tests vary. A
 * separate test covers how the play ground is dressed for a sport.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "level/GameplayWorld.h"
#include "minigames/BallScript.h"
#include "minigames/PlayGround.h"
#include "minigames/SportsMatch.h"
#include "platform/anim/Animator.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/scene/SceneNode.h"

namespace {

// The template has no move power and no gravity, so the results depend on the contacts the tests
// report rather than on a flight path.
constexpr const char* BallTemplate = R"({"name": "Ball", "components": [
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false}, {"type": "SphereCollider", "radius": 0.2},
    {"type": "BallScript", "m_MovePower": 0}], "children": [{"name": "Look", "components": [{"type": "ShapeRenderer"}]}]})";

// A match whose contacts the test reports itself: a ball spot, a keeper, a catch volume, the screen.
std::string Match(int matchType) {
    // The match type is spliced in between two raw strings: 0 plays soccer, 1 basketball. There is
    // a single win notification, so the status after a goal is known in advance. The screen, the
    // popup and the catch volume start inactive, which lets the tests see them being switched on.
    return R"({"name": "Match", "components": [{"type": "SportsMatch", "matchType": )" + std::to_string(matchType) +
           R"(, "ball": "TestBall", "ballStartPos": "BallSpot", "resetTrigger": "CatchVolume", "goalKeeper": "Keeper",
        "winNotifications": ["Great Shot"], "canvas": "Screen", "throwBtn": "Screen/Throw", "statusText": "Screen/Status",
        "scoreText": "Screen/Score", "remainingThrowsText": "Screen/Throws", "completePopup": "Popup",
        "winStatusText": "Popup/Status", "totalScoreText": "Popup/Total",
        "virtualCameras": ["PlayerView", "ShotView"]}],
      "children": [
        {"name": "BallSpot", "position": [0, 0.2, 0]},
        {"name": "Keeper", "position": [0, 0, 8], "components": [{"type": "Animator", "controller": "Keeper"}]},
        {"name": "CatchVolume", "active": false},
        {"name": "PlayerView", "components": [{"type": "VirtualCamera"}]},
        {"name": "ShotView", "components": [{"type": "VirtualCamera"}]},
        {"name": "Screen", "active": false, "children": [
          {"name": "Throw", "components": [{"type": "Button", "onClick": [
            {"target": "/PlayArea/Match", "component": "SportsMatch", "op": "ShootBall"}]}]},
          {"name": "Status", "components": [{"type": "TextLabel"}]},
          {"name": "Score", "components": [{"type": "TextLabel"}]},
          {"name": "Throws", "components": [{"type": "TextLabel"}]}]},
        {"name": "Popup", "active": false, "children": [
          {"name": "Status", "components": [{"type": "TextLabel"}]},
          {"name": "Total", "components": [{"type": "TextLabel"}]}]}]})";
}

class Shootout : public ::testing::Test {
protected:
    // Writes the template, the keeper's controller and the level before entering it. Both block
    // triggers lead to the same Dive state, so a test need not know which side the keeper picks.
    // Nothing leads out of Dive, so it can still be seen after its half second.
    void Open(int matchType) {
        world.engine.WriteContent("templates/TestBall.json", BallTemplate);
        world.engine.WriteContent("assets/Keeper.json", R"({"assets": [{"id": "Keeper", "type": "AnimatorController",
            "states": [{"name": "Idle", "loop": true}, {"name": "Dive", "length": 0.5}],
            "transitions": [{"from": "Any", "to": "Dive", "trigger": "BlockRight"},
                            {"from": "Any", "to": "Dive", "trigger": "BlockLeft"}]}]})");
        world.WriteLevel(2, gameplay_world::Level(Match(matchType)));
        ASSERT_TRUE(world.Enter(0, 2));
        world.Screens().OkBtnClicked(nullptr);
        world.engine.Frames(2);
        area = world.Manager().currentLevel->playArea.Get();
        match = area->Find("Match")->GetComponent<SportsMatch>();
        throwButton = area->Find("Match/Screen/Throw")->GetComponent<Button>();
    }
    std::string Text(const char* path) { return area->Find(std::string("Match/") + path)->GetComponent<TextLabel>()->Text(); }
    // Requires a ready button, so a test that throws again too early stops here.
    void Throw() {
        ASSERT_TRUE(throwButton->Interactable());
        throwButton->Click();
        world.engine.Seconds(0.5);  // the ball leaves after 0.4 s (0.6 s for basketball)
    }
    // One soccer shot as the scene would report it, then time for the match to get ready again.
    void Shot(const std::string& kind) {
        // A kind other than "goal" or "miss" reports nothing. The whole shot takes 0.5 + 2.7 = 3.2
        // s, which is enough for the button to become ready again.
        Throw();
        if (kind == "goal") match->OnGoal();
        if (kind == "miss") match->ResetSoccerPenalty();  // the catch volume's report
        world.engine.Seconds(2.7);
    }

    GameplayWorld world;
    SceneNode* area = nullptr;
    SportsMatch* match = nullptr;
    Button* throwButton = nullptr;
};

TEST_F(Shootout, OpeningShowsTheScreenAndPutsTheBallOnItsSpot) {
    Open(0);
    EXPECT_TRUE(area->Find("Match/Screen")->ActiveInHierarchy());
    EXPECT_EQ(Text("Screen/Status"), "Start");
    // The match in the level gives no throw count, so this is the number it starts with when none
    // is set.
    EXPECT_EQ(Text("Screen/Throws"), "5");
    ASSERT_NE(match->Ball(), nullptr);
    EXPECT_NEAR(match->Ball()->Node().Position().y, 0.2f, 1e-4f);
}

TEST_F(Shootout, ThrowingBringsTheShotCameraAndTheKeeperDives) {
    Open(0);
    throwButton->Click();
    EXPECT_FALSE(throwButton->Interactable());
    EXPECT_TRUE(area->Find("Match/CatchVolume")->ActiveInHierarchy());
    world.engine.Seconds(0.3);
    auto* shotView = area->Find("Match/ShotView")->GetComponent<VirtualCamera>();
    EXPECT_NE(shotView->Priority(), 20);  // the ball has not left yet
    world.engine.Seconds(0.2);
    // The shot view rises above the player view's 10 only once the ball leaves, 0.4 s after the
    // click.
    EXPECT_EQ(shotView->Priority(), 20);
    EXPECT_EQ(area->Find("Match/PlayerView")->GetComponent<VirtualCamera>()->Priority(), 10);
    EXPECT_EQ(area->Find("Match/Keeper")->GetComponent<Animator>()->CurrentStateName(), "Dive");
    EXPECT_FALSE(match->Ball()->Body()->IsKinematic());
}

TEST_F(Shootout, ASaveThenARollIntoTheGoalCountsOnce) {
    Open(0);
    Throw();
    // The save is reported first and the goal half a second later. The miss must not be settled in
    // between: one throw is used, 10 points are scored, and the status is that of a goal.
    match->ResetSoccerPenalty();
    world.engine.Seconds(0.5);
    match->OnGoal();
    world.engine.Seconds(3);
    EXPECT_EQ(match->Score(), 10);
    EXPECT_EQ(match->RemainingThrows(), 4);
    EXPECT_EQ(Text("Screen/Status"), "Great Shot");
    EXPECT_TRUE(throwButton->Interactable());
}

TEST_F(Shootout, AGoalThenTheDelayedMissTestUsesNoSecondThrow) {
    Open(0);
    Throw();
    match->OnGoal();
    // The opposite order: a goal that is already counted must not be followed by a miss for the
    // same ball, which would leave 3 throws and change the status.
    match->ResetSoccerPenalty();  // the ball goes on into the catch volume
    world.engine.Seconds(2.5);
    EXPECT_EQ(match->RemainingThrows(), 4);
    EXPECT_EQ(Text("Screen/Status"), "Great Shot");
    EXPECT_EQ(Text("Screen/Score"), "10");
}

TEST_F(Shootout, AMissCountsAThrowAndSaysSo) {
    Open(0);
    Shot("miss");
    EXPECT_EQ(match->RemainingThrows(), 4);
    EXPECT_EQ(Text("Screen/Status"), "You Missed");
    EXPECT_EQ(Text("Screen/Throws"), "4");
    EXPECT_NEAR(match->Ball()->Node().Position().z, 0.0f, 1e-4f);  // back on its spot
}

// The reports for a full match of five throws, and the score and end status they should lead to.
struct MatchCase {
    std::vector<std::string> shots;
    int score;
    const char* status;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the shots of a failing
// case, so it must stay in the namespace of MatchCase.
void PrintTo(const MatchCase& c, std::ostream* out) {
    for (const std::string& shot : c.shots) *out << shot << " ";
}

// Adds the parameter to the existing fixture, so Open, Throw and Shot can be used unchanged.
class ShootoutResults : public Shootout, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(ShootoutResults, TheEndScreenJudgesTheScoreStrictlyAboveTheTarget) {
    Open(0);
    for (const std::string& shot : GetParam().shots) Shot(shot);
    world.engine.Seconds(1);  // the end screen follows the last count by a second
    EXPECT_EQ(match->Score(), GetParam().score);
    EXPECT_EQ(match->RemainingThrows(), 0);
    EXPECT_TRUE(match->Ended());
    EXPECT_FALSE(throwButton->Node().ActiveInHierarchy());
    EXPECT_EQ(Text("Popup/Status"), GetParam().status);
    EXPECT_TRUE(area->Find("Match/Popup")->ActiveInHierarchy());
    EXPECT_EQ(Text("Popup/Total"), std::to_string(GetParam().score));
}

// A goal is worth 10 points. Four goals make 40 and win, while three make 30 and still lose; the
// order of goals and misses differs between the first two cases.
INSTANTIATE_TEST_SUITE_P(Cases, ShootoutResults,
                         ::testing::Values(MatchCase{{"goal", "goal", "goal", "miss", "goal"}, 40, "Status: Winner"},
                                           MatchCase{{"goal", "miss", "goal", "goal", "miss"}, 30, "Status: Loser"},
                                           MatchCase{{"miss", "miss", "miss", "miss", "miss"}, 0, "Status: Loser"}));

TEST_F(Shootout, TheEndScreenWaitsASecondAfterTheLastThrow) {
    Open(0);
    for (int i = 0; i < 4; ++i) Shot("goal");
    // Throw and OnGoal are called separately here because Shot would wait 2.7 s, past the moment
    // the popup appears. The match counts as ended at once, but its popup comes only between 0.9
    // and 1.1 s later.
    Throw();
    match->OnGoal();
    EXPECT_TRUE(match->Ended());
    world.engine.Seconds(0.9);
    EXPECT_FALSE(area->Find("Match/Popup")->ActiveInHierarchy());
    world.engine.Seconds(0.2);
    EXPECT_TRUE(area->Find("Match/Popup")->ActiveInHierarchy());
}

TEST_F(Shootout, BasketballSchedulesNothingAfterAGoalAndTheKeeperNeverMoves) {
    Open(1);
    Vector3 keeper = area->Find("Match/Keeper")->Position();
    EXPECT_EQ(match->Ball(), nullptr);  // copied at the first throw
    throwButton->Click();
    // Basketball releases the ball after 0.6 s, so the wait is longer than the one in Throw.
    world.engine.Seconds(0.7);
    ASSERT_NE(match->Ball(), nullptr);
    match->OnGoal();
    world.engine.Seconds(3);
    EXPECT_EQ(match->Score(), 10);
    EXPECT_EQ(match->RemainingThrows(), 4);
    EXPECT_FALSE(throwButton->Interactable());  // only the catch volume's report readies the next throw
    EXPECT_EQ(area->Find("Match/Keeper")->GetComponent<Animator>()->CurrentStateName(), "Idle");
    EXPECT_EQ(area->Find("Match/Keeper")->Position(), keeper);
    // Stands in for the catch volume's report. It readies the button but uses no second throw,
    // because the goal has already counted this one.
    match->CheckScore();
    world.engine.Seconds(0.6);
    EXPECT_TRUE(throwButton->Interactable());
    EXPECT_EQ(match->RemainingThrows(), 4);
}

TEST_F(Shootout, ABallThatMeetsNothingIsResetAfterFiveSecondsAsAMiss) {
    Open(0);
    Throw();
    // With the 0.5 s in Throw this is 4.8 s after the click, so the throw is still open. One more
    // second brings it to 5.8 s, past the limit.
    world.engine.Seconds(4.3);
    EXPECT_EQ(match->RemainingThrows(), 5);
    world.engine.Seconds(1.0);
    EXPECT_EQ(match->RemainingThrows(), 4);
    EXPECT_EQ(Text("Screen/Status"), "You Missed");
    EXPECT_TRUE(world.engine.LoggedContaining("counted as a miss"));
    EXPECT_TRUE(match->Ball()->Body()->IsKinematic());
}

// The level start asks for "soccer" and gets the soccer goals and the green ground. "Soccer" with
// a capital S is a different string and falls through to basketball: the other goals and the red
// ground.
TEST(PlayGround, OnlyExactlySoccerDressesTheGroundForSoccer) {
    GameplayWorld world;
    world.WriteLevel(2, gameplay_world::Level(R"({"name": "Ground", "components": [{"type": "ShapeRenderer"},
        {"type": "PlayGround", "soccerGoals": "Soccer", "basketBallGoals": "Basket", "groundMaterial": ".",
         "soccerGroundColor": "#00FF00", "basketBallGroundColor": "#FF0000"}],
      "children": [{"name": "Soccer"}, {"name": "Basket"}]})",
                                              R"(, "onLevelStart": [{"target": "/", "component": "LevelBasedParams",
        "op": "SetPlayGround", "arg": "soccer"}])"));
    ASSERT_TRUE(world.Enter(0, 2));
    world.Screens().OkBtnClicked(nullptr);
    world.engine.Frames(2);
    SceneNode* ground = world.Manager().currentLevel->playArea->Find("Ground");
    EXPECT_TRUE(ground->Find("Soccer")->ActiveInHierarchy());
    EXPECT_FALSE(ground->Find("Basket")->ActiveInHierarchy());
    EXPECT_EQ(ground->GetComponent<ShapeRenderer>()->GetColor(), Color(0, 1, 0, 1));
    ground->GetComponent<PlayGround>()->SetGround("Soccer");
    EXPECT_FALSE(ground->Find("Soccer")->ActiveInHierarchy());
    EXPECT_TRUE(ground->Find("Basket")->ActiveInHierarchy());
    EXPECT_EQ(ground->GetComponent<ShapeRenderer>()->GetColor(), Color(1, 0, 0, 1));
}

}  // namespace
