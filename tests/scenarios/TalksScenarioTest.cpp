// The levels' talks hold the player still while they run, and let go when they end.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

// The script ends with a newline half a second after OK is clicked on the objectives screen, so a
// talk's walking commands can be appended directly.
std::string OpenTalkLevel(int chapter, int level) {
    return "level " + std::to_string(chapter) + " " + std::to_string(level) + "\nclick OK\nwait 0.5\n";
}

struct Talk {
    int level;               // in Chapter 1
    std::string reachTalk;   // the commands that walk into the talk
    // Counted after the 1.5 s hold: for level 6 the "talk over" dump comes 1.5 + 9.5 = 11 s after
    // the "talk" one. Too small a value leaves the dialogue panel open at that mark.
    double talkLeft;         // seconds the talk still runs after the joystick is let go
};
}  // namespace

TEST(TalksScenario, HoldingTheStickDuringATalkMovesNobodyAndWalksAgainAfterIt) {
    const Talk talks[] = {
        {6, "walk SinkStep\nwait 8\nwalk MiaMark\nwait 17\nwalk Tray\nwait 1\nwalk CounterMark\n", 9.5},
        {8, "walk LibraryDoor\nwait 5\nwalk LibrarianMark\n", 24.5},
    };
    for (const Talk& talk : talks) {
        // The stick returns to 0 before the talk ends, so the later walk comes from the fresh push
        // to -1 alone.
        HeadlessRun run = HeadlessRun::Script(OpenTalkLevel(1, talk.level) + talk.reachTalk +
                                                  "mark talk\ndump\naxis Vertical 1\nwait 1.5\nmark held\ndump\n"
                                                  "axis Vertical 0\nwait " + std::to_string(talk.talkLeft) +
                                                  "\nmark talk over\ndump\naxis Vertical -1\nwait 1\nmark walked\ndump\n",
                                              "--ads none");
        EXPECT_EQ(run.status, 0) << talk.level << run.errors;
        // The panel must be up at both marks, or an unchanged position would prove nothing about
        // the talk.
        EXPECT_EQ(run.At("talk")["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(run.At("held")["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(run.At("held")["player"]["stopMovement"], true) << talk.level;
        // Exact equality, with no tolerance: even a slight drift during the hold fails.
        EXPECT_EQ(run.At("held")["player"]["position"], run.At("talk")["player"]["position"]) << talk.level;
        EXPECT_NE(run.At("talk over")["menus"], json::array({"DialoguesPanel"})) << talk.level;
        EXPECT_EQ(run.At("walked")["player"]["stopMovement"], false) << talk.level;
        // Index 2 is the z coordinate; one second at Vertical -1 must lower it by more than 0.5.
        EXPECT_LT(run.At("walked")["player"]["position"][2].get<double>(),
                  run.At("talk over")["player"]["position"][2].get<double>() - 0.5)
            << talk.level;
    }
}
