#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"

namespace {
using nlohmann::json;

std::vector<std::string> PrintedKeys(const nlohmann::ordered_json& dump) {
    std::vector<std::string> keys;
    for (const auto& item : dump.items()) keys.push_back(item.key());
    return keys;
}

// The dump marked `mark`, read from the printed line with its fields in the order printed.
nlohmann::ordered_json PrintedAt(const HeadlessRun& run, const std::string& mark) {
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        auto dump = nlohmann::ordered_json::parse(line, nullptr, false);
        if (dump.is_object() && dump.value("mark", nlohmann::ordered_json()) == mark) return dump;
    }
    return nullptr;
}

// Readers of the dump find its fields by name, and outside checks compare whole lines: the fields
// stay in the order they were first defined, on the menus and in a level alike.
TEST(DumpFields, KeepTheirOrderOnTheMenusAndInALevel) {
    HeadlessRun run = HeadlessRun::Script("wait 4\nmark menu\ndump\nlevel 1 1\nclick OK\nwait 0.5\nmark level\ndump\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<std::string> order = {
        "t", "scene", "sceneIndex", "prefs", "timeScale", "menus", "subMenus", "specialMenus", "heading", "levelCards",
        "buttons", "coins", "coinsLabel", "ads", "player", "task", "playState", "fader", "paused", "dialogue",
        "countdown", "failReason", "level", "levelComplete", "minigame", "spin", "gift", "coinsStore", "foodStore",
        "wardrobe", "tryPopUp", "crossPromo", "opened", "widgets", "pads", "mark", "audio", "camera", "radar",
        "route", "people"};
    const nlohmann::ordered_json menu = PrintedAt(run, "menu"), level = PrintedAt(run, "level");
    EXPECT_EQ(PrintedKeys(menu), order);
    EXPECT_EQ(PrintedKeys(level), order);
    EXPECT_EQ(PrintedKeys(level["player"]), (std::vector<std::string>{"position", "active", "stopMovement", "objectInHand", "blocked", "look", "pose"}));
    EXPECT_EQ(PrintedKeys(level["ads"]),
              (std::vector<std::string>{"showing", "banner", "rectBanner", "isInterstialAdPresent", "bannerRects"}));
}

// The chapter 2 level 5 walkthrough's commands up to the kit taken in hand, without its dumps.
std::string UpToTheKit() {
    std::ifstream file(ScenarioScript("chapter2-level5.script"));
    std::string commands;
    for (std::string line; std::getline(file, line) && line != "mark Kit";) {
        if (line != "dump" && !line.starts_with("mark ")) commands += line + "\n";
    }
    return commands;
}

// A dump only looks: a level played with a dump after every frame goes exactly as one played
// without, carrying a thing in hand and walking past people.
TEST(DumpFields, DumpingEveryFrameLeavesTheGameAsItWouldHaveGone) {
    const std::string start = UpToTheKit() + "axis Horizontal 1\n";
    std::string busy = start;
    for (int frame = 0; frame < 90; ++frame) busy += "frames 1\ndump\n";
    const std::string end = "axis Horizontal 0\nwait 0.5\nmark end\ndump\n";
    HeadlessRun quiet = HeadlessRun::Script(start + "frames 90\n" + end, "--seed 7");
    HeadlessRun dumped = HeadlessRun::Script(busy + end, "--seed 7");
    ASSERT_EQ(quiet.status, 0) << quiet.errors;
    ASSERT_EQ(dumped.status, 0) << dumped.errors;
    ASSERT_EQ(quiet.At("end")["player"]["objectInHand"], "Kit");
    EXPECT_EQ(dumped.At("end"), quiet.At("end"));
}
}  // namespace
