/*
 * Checks how the characters hold themselves by reading clip names, animation states and hand
 * positions from the snapshots of headless runs. Two tests play script files and the third a
 * walkthrough, and each stops at once if the run failed, because the named moments it reads may
 * then not exist. `Person` picks a character out of a snapshot by name and `Between` measures how
 * far apart two points are, while the player has an entry of its own in the snapshot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Distance in all three axes, so a difference in height counts here as well.
double Between(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

// Returns a pointer into the given dump, so the run that owns the dump must outlive it. The first
// match wins, and a name that is not there gives null, which callers check before use.
const json* Person(const json& dump, const std::string& name) {
    for (const json& person : dump["people"])
        if (person["name"] == name) return &person;
    return nullptr;
}

TEST(PoseScenario, ThePlayerWalksOnPlayersInputAndTheTeacherTalksInTheTalk) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("poses.script"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;

    for (const char* moment : {"standing", "walking", "carrying", "talking"}) {
        SCOPED_TRACE(moment);
        const json& player = run.At(moment)["player"];
        // State and clip are separate fields: the state stays `Idle` in all four moments, while
        // the clips checked after the loop change from standing to walking to carrying.
        EXPECT_EQ(player["pose"]["state"], "Idle");
        EXPECT_EQ(player["pose"]["joints"], 21);
        // hands at the sides, below the shoulders, wherever the player is
        for (const char* hand : {"leftHand", "rightHand"}) {
            const json& at = player["pose"][hand];
            // The coordinates are read by index below, so a hand without a position has to stop
            // the test here.
            ASSERT_TRUE(at.is_array()) << hand;
            // Only x and z enter this distance: the hand may be at most 0.5 to the side of the
            // player's position, and its height gets its own bounds next.
            EXPECT_LT(std::hypot(at[0].get<double>() - player["position"][0].get<double>(),
                                 at[2].get<double>() - player["position"][2].get<double>()), 0.5) << hand;
            EXPECT_GT(at[1].get<double>(), 0.3) << hand;
            EXPECT_LT(at[1].get<double>(), 1.2) << hand;
        }
        // Rules out a pose in which both hands end up at the same point, which the checks on the
        // single hands would let through.
        EXPECT_GT(Between(player["pose"]["leftHand"], player["pose"]["rightHand"]), 0.2);
    }
    EXPECT_EQ(run.At("standing")["player"]["pose"]["clip"], "Idle");
    EXPECT_EQ(run.At("walking")["player"]["pose"]["clip"], "Walk");
    EXPECT_EQ(run.At("carrying")["player"]["objectInHand"], "Book");
    // a one-hand item: the right arm holds it up in front, the left hangs as it stood
    const json& carrying = run.At("carrying")["player"]["pose"];
    EXPECT_EQ(carrying["clip"], "CarryOne");
    // With the left hand at 0.80, the right must be above 0.90 and the standing pose's left hand
    // between 0.78 and 0.82.
    EXPECT_GT(carrying["rightHand"][1].get<double>() - carrying["leftHand"][1].get<double>(), 0.1);
    EXPECT_NEAR(carrying["leftHand"][1].get<double>(), run.At("standing")["player"]["pose"]["leftHand"][1].get<double>(), 0.02);

    const json* before = Person(run.At("carrying"), "Teacher");
    const json* talking = Person(run.At("talking"), "Teacher");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(talking, nullptr);
    EXPECT_EQ((*before)["pose"]["clip"], "Idle");
    EXPECT_EQ(run.At("talking")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ((*talking)["pose"]["clip"], "Talk");
    // In the talk the teacher has a clip but a null state, so the clip is what identifies the
    // pose.
    EXPECT_EQ((*talking)["pose"]["state"], nullptr);
    // Exact equality: the teacher may not shift at all between the two moments.
    EXPECT_EQ((*talking)["position"], (*before)["position"]);
}

TEST(PoseScenario, BothArmsCarryTheBooksAndThePlayerSitsAtTheDeskThenStandsForTheTalk) {
    HeadlessRun run = HeadlessRun::ScriptFile(ScenarioScript("seats.script"));
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors.find("error:"), std::string::npos) << run.errors;

    const json& carrying = run.At("carrying")["player"];
    EXPECT_EQ(carrying["objectInHand"], "ReadingBooks");
    EXPECT_EQ(carrying["pose"]["clip"], "CarryTwo");
    EXPECT_EQ(carrying["pose"]["state"], "Idle");
    for (const char* hand : {"leftHand", "rightHand"}) EXPECT_GT(carrying["pose"][hand][1].get<double>(), 0.7) << hand;

    // on the chair behind the desk, facing it, hands in the lap
    const json& seated = run.At("seated")["player"];
    EXPECT_EQ(seated["pose"]["state"], "Sit");
    EXPECT_EQ(seated["pose"]["clip"], "Sit");
    EXPECT_LT(Between(seated["position"], json::array({-2.5, 0.0, -1.55})), 0.01);
    // Taken before the seated checks are finished because the standing hands are the measure for
    // the seated ones.
    const json& stood = run.At("stood")["player"];
    for (const char* hand : {"leftHand", "rightHand"}) {
        // Sitting must bring each hand at least 0.1 lower than standing does, and at least 0.1
        // ahead of the body along +z, the way the seat faces.
        EXPECT_LT(seated["pose"][hand][1].get<double>(), stood["pose"][hand][1].get<double>() - 0.1) << hand;
        EXPECT_GT(seated["pose"][hand][2].get<double>(), seated["position"][2].get<double>() + 0.1) << hand;
    }
    EXPECT_FALSE(run.At("seated")["camera"]["inside"].get<bool>());

    // up again where the seat was taken from, so the thanks begin and the level ends
    EXPECT_EQ(stood["pose"]["state"], "Idle");
    EXPECT_EQ(stood["pose"]["clip"], "Idle");
    EXPECT_LT(Between(stood["position"], json::array({-1.4, 0.0, -1.3})), 1.2) << "back on the seat's step";
    // The check above cannot prove this alone: the chair at (-2.5, -1.55) lies about 1.13 from the
    // step at (-1.4, -1.3), inside the 1.2 allowed. A player still seated would pass there and
    // fail here.
    EXPECT_GT(Between(stood["position"], seated["position"]), 0.5);
    EXPECT_FALSE(stood["blocked"].get<bool>());
    EXPECT_EQ(run.At("stood")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ(run.At("complete")["menus"], json::array({"LevelComplete"}));
}

// The karate final on the HUD's attack button: both fighters in their stance and trading blows while
// it runs, the beaten opponent falls and the player stands at ease.
TEST(PoseScenario, TheKarateFightersTakeTheirStanceTradeBlowsAndTheLoserFalls) {
    HeadlessRun run = HeadlessRun::Walkthrough("chapter3-level4.script");
    ASSERT_EQ(run.status, 0) << run.errors;
    // A missing person and a null state both come back as empty text, which equals none of the
    // expected states. The test then fails with a message instead of reading through a null
    // pointer.
    auto stateOf = [&](const char* moment, const char* who) -> std::string {
        const json* person = Person(run.At(moment), who);
        return person && (*person)["pose"]["state"].is_string() ? (*person)["pose"]["state"].get<std::string>() : "";
    };
    auto among = [](const std::string& state, std::initializer_list<const char*> states) {
        for (const char* s : states)
            if (state == s) return true;
        return false;
    };
    // the ring's own copy of the player's body fights
    EXPECT_EQ(stateOf("announcement", "Opponent"), "Idle");
    EXPECT_EQ(stateOf("announcement", "Player0"), "Idle");
    // The dump can catch a fighter waiting, striking or being struck, so any of the three states
    // counts as fighting.
    const std::string fighting = stateOf("four strikes", "Player0");
    EXPECT_TRUE(among(fighting, {"KarateStance", "Punch", "Hit"})) << fighting;
    EXPECT_TRUE(among(stateOf("four strikes", "Opponent"), {"KarateStance", "Punch", "Hit"}))
        << stateOf("four strikes", "Opponent");
    EXPECT_TRUE(among(stateOf("fight complete", "Opponent"), {"Fall", "Down"})) << stateOf("fight complete", "Opponent");
    EXPECT_EQ(stateOf("fight complete", "Player0"), "Idle");
    const json* fallen = Person(run.At("fight complete"), "Opponent");
    ASSERT_NE(fallen, nullptr);
    // The clip is checked as well as the state, since the two are reported separately and can
    // differ.
    EXPECT_TRUE(among((*fallen)["pose"]["clip"].get<std::string>(), {"Fall", "Down"}));
}

}  // namespace
