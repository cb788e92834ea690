// The black fader over a level's start, as a player meets it: whenever OK is pressed on the first
// objective, the screen is clear once play has begun.
#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

TEST(FaderScenario, TheScreenClearsOncePlayBeginsHoweverSoonOkIsPressed) {
    struct Case {
        const char* name;
        const char* beforeOk;
    };
    const Case cases[] = {{"at once", ""}, {"after a moment", "wait 0.5\n"}, {"after a look", "wait 3\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessRun run = HeadlessRun::Script(std::string("level 1 1\nmark arrived\ndump\n") + c.beforeOk +
                                                  "click OK\nwait 4\nmark playing\ndump\n",
                                              "--ads none");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.At("arrived")["fader"], 0.0);
        EXPECT_EQ(run.At("playing")["playState"]["start"], true);
        EXPECT_EQ(run.At("playing")["menus"], json::array({"HUD"}));
        EXPECT_EQ(run.At("playing")["fader"], 0.0);
    }
}

// A dump reads null for the fader where no scene has one, and the fader's darkness in a level.
TEST(FaderScenario, TheFaderFieldIsNullOnTheMenuAndTheDarknessInALevel) {
    HeadlessRun run = HeadlessRun::Script("wait 3\nmark menu\ndump\nlevel 1 1\nmark level\ndump\n",
                                          "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(run.At("menu")["fader"].is_null());
    EXPECT_TRUE(run.At("level")["fader"].is_number());
}

}  // namespace
