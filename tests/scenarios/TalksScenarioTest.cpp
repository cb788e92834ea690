// The levels' talks hold the player still while they run, and let go when they end.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// Saves the level as unlocked, opens it through the menus and closes its objectives screen with
// OK, so the commands that follow start with the player free to walk. The mode counts from 0 and
// the chapter button from 1.
std::string OpenTalkLevel(int mode, int level) {
    return "pref StartingCutScene int 1\npref mode" + std::to_string(mode) + "_UnlockLevel int " +
           std::to_string(level) + "\nwait 3.5\nclick Chapter " + std::to_string(mode + 1) +
           "\nclick Play\nclick Render#" + std::to_string(level) + "\nwait 4\nclick OK\nwait 0.5\n";
}

struct Talk {
    int level;               // in Chapter 1
    std::string reachTalk;   // the commands that walk into the talk
    double talkLeft;         // seconds the talk still runs after the joystick is let go
};
}  // namespace

// Each talk gives four dumps: inside the talk, after 1.5 s of pushing the stick forward, after the
// talk has run out, and after 1 s of pushing it back. The stick is released before the wait for
// the talk's end, so the later walk comes from new input alone.
TEST(TalksScenario, HoldingTheStickDuringATalkMovesNobodyAndWalksAgainAfterIt) {
    const Talk talks[] = {
        {6, "walk CounterMark\n", 7.5},
        {8, "walk LibraryDoor\nwait 5\nwalk LibrarianMark\n", 14.5},
    };
    for (const Talk& talk : talks) {
        HeadlessRun run = HeadlessRun::Script(OpenTalkLevel(0, talk.level) + talk.reachTalk +
                                                  "dump\naxis Vertical 1\nwait 1.5\ndump\naxis Vertical 0\nwait " +
                                                  std::to_string(talk.talkLeft) +
                                                  "\ndump\naxis Vertical -1\nwait 1\ndump\n",
                                              "--ads none");
        EXPECT_EQ(run.status, 0) << talk.level << run.errors;
        ASSERT_EQ(run.dumps.size(), 4u) << talk.level << run.output << run.errors;
        const auto& d = run.dumps;
        // Proves that the walk did reach the talk; without it, two equal positions would say
        // nothing about the player being held.
        EXPECT_EQ(d[0]["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(d[1]["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(d[1]["player"]["stopMovement"], true) << talk.level;
        EXPECT_EQ(d[1]["player"]["position"], d[0]["player"]["position"]) << talk.level;
        EXPECT_NE(d[2]["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(d[3]["player"]["stopMovement"], false) << talk.level;
        // Pushing back lowers the third coordinate. More than 0.5 in one second is asked for, so a
        // small settling movement does not pass as walking.
        EXPECT_LT(d[3]["player"]["position"][2].get<double>(), d[2]["player"]["position"][2].get<double>() - 0.5)
            << talk.level;
    }
}
