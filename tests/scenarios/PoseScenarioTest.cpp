#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

double Between(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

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
        EXPECT_EQ(player["pose"]["state"], "Idle");
        EXPECT_EQ(player["pose"]["joints"], 21);
        // hands at the sides, below the shoulders, wherever the player is
        for (const char* hand : {"leftHand", "rightHand"}) {
            const json& at = player["pose"][hand];
            ASSERT_TRUE(at.is_array()) << hand;
            EXPECT_LT(std::hypot(at[0].get<double>() - player["position"][0].get<double>(),
                                 at[2].get<double>() - player["position"][2].get<double>()), 0.5) << hand;
            EXPECT_GT(at[1].get<double>(), 0.3) << hand;
            EXPECT_LT(at[1].get<double>(), 1.2) << hand;
        }
        EXPECT_GT(Between(player["pose"]["leftHand"], player["pose"]["rightHand"]), 0.2);
    }
    EXPECT_EQ(run.At("standing")["player"]["pose"]["clip"], "Idle");
    EXPECT_EQ(run.At("walking")["player"]["pose"]["clip"], "Walk");
    EXPECT_EQ(run.At("carrying")["player"]["objectInHand"], "Book");

    const json* before = Person(run.At("carrying"), "Teacher");
    const json* talking = Person(run.At("talking"), "Teacher");
    ASSERT_NE(before, nullptr);
    ASSERT_NE(talking, nullptr);
    EXPECT_EQ((*before)["pose"]["clip"], "Idle");
    EXPECT_EQ(run.At("talking")["menus"], json::array({"DialoguesPanel"}));
    EXPECT_EQ((*talking)["pose"]["clip"], "Talk");
    EXPECT_EQ((*talking)["pose"]["state"], nullptr);
    EXPECT_EQ((*talking)["position"], (*before)["position"]);
}

}  // namespace
