// Every menu and gameplay screen with a banner up: what a player can press stays clear of the
// banners, and only an open pop-up covers the buttons of the screen beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/HeadlessRun.h"
#include "support/TestEngine.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

// The bundled networks with only the two banner units filling, so no full-screen advert comes up
// over the screens while they are looked at.
class BannersOnly {
public:
    // Looks up the two banner unit ids in the game's own advert settings and writes a simulation
    // around them. The "*" entry gives units a fill of 0, and the two ids get entries of their own
    // with a fill of 1; satchel has only the "*" entry.
    BannersOnly() : _folder(TestEngine::MakeTempFolder("recess-banners")) {
        std::ifstream in(fs::path(RECESS_TEST_CONTENT) / "settings/ads.json");
        // The two flags make malformed JSON throw and let the settings file contain comments.
        json accounts = json::parse(in, nullptr, true, true)["ads"]["hopscotch"];
        json none = {{"loadLatency", 0.5}, {"fill", 0.0}};
        json fills = {{"loadLatency", 0.5}, {"fill", 1.0}};
        json simulation = {{"hopscotch", {{"units", {{"*", none}}}}}, {"satchel", {{"units", {{"*", none}}}}}};
        simulation["hopscotch"]["units"][accounts["bannerId"].get<std::string>()] = fills;
        simulation["hopscotch"]["units"][accounts["rectBannerId"].get<std::string>()] = fills;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a run reads it.
        std::ofstream(_folder / "ads.json") << simulation.dump();
    }
    ~BannersOnly() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        fs::remove_all(_folder, ec);
    }
    std::string Option() const { return "--ads '" + (_folder / "ads.json").string() + "'"; }

private:
    fs::path _folder;
};

// Rectangles are [left, top, width, height]. The comparisons are strict, so touching edges do not
// overlap: a widget at top 800 with height 130 ends at 930 and stays clear of a banner that starts
// at 930.
bool Overlap(const json& a, const json& b) {
    auto v = [](const json& r, int i) { return r[i].get<double>(); };
    return v(a, 0) < v(b, 0) + v(b, 2) && v(b, 0) < v(a, 0) + v(a, 2) && v(a, 1) < v(b, 1) + v(b, 3) &&
           v(b, 1) < v(a, 1) + v(a, 3);
}

// These scripts each start from launch, because every visit is a run of its own; those that begin
// with "level" go to the level without clicking through the menus.
const char* Menus = "wait 4\n";
const char* Wardrobe = "wait 4\nclick Chapter 1\nwait 1\n";
const char* Levels = "wait 4\nclick Chapter 1\nwait 1\nclick Play\nwait 1\n";
// A fresh player's first level: the opening cut-scene, then the objective.
const char* Objective = "level 1 1\n";
const char* Hud = "level 1 1\nclick OK\nwait 1.5\n";
// Continues from Hud. An axis keeps its value through a wait, so each one is set back to 0 once
// its step is done.
const char* Tutorial = "axis Vertical 1\nwait 1.2\naxis Vertical 0\naxis Mouse X 1\nwait 0.8\naxis Mouse X 0\nwait 4.3\n";
const char* ToMia = "walk ClassMark\nwait 1.5\nwalk MiaMark\n";
// Begins with the same walks as ToMia and goes on from there, so a visit puts one or the other
// after Hud.
const char* ToTeacher = "walk ClassMark\nwait 1.5\nwalk MiaMark\nwait 31\nwalk PegStep\nwait 5\nwalk DeskStep\nwait 8\nwalk Book\n"
                        "wait 1.2\nwalk TeacherDeskMark\nwait 1.2\nwalk TeacherMark\n";
// A level from its objectives screen.
std::string Level(int chapter, int level) { return "level " + std::to_string(chapter) + " " + std::to_string(level) + "\n"; }

// One row of the table below, filled by position. The default of mustShow lets pop-up rows leave
// it out.
struct Visit {
    const char* name;
    std::string commands;                   // run before the dump
    // This list also picks the rule for covered widgets: when it is empty, one covered widget
    // fails the visit.
    std::vector<std::string> popUpButtons;  // empty: no pop-up is open; else the pop-up's own buttons
    std::vector<std::string> mustShow = {}; // buttons of the screen itself that must be listed
};

// GoogleTest prints a parameter through this operator, so a failure shows the visit's name.
std::ostream& operator<<(std::ostream& out, const Visit& visit) { return out << visit.name; }

class BannerLayout : public testing::TestWithParam<Visit> {};

TEST_P(BannerLayout, PressableWidgetsStayClearOfTheBanners) {
    // Static, so that all visits run in one process share a single folder, which is removed at
    // exit.
    static const BannersOnly ads;
    const Visit& visit = GetParam();
    HeadlessRun run = HeadlessRun::Script(visit.commands + "frames 2\nmark screen\ndump\n", ads.Option());
    EXPECT_EQ(run.status, 0) << run.errors;
    const json& dump = run.At("screen");
    // A full-screen advert covers every widget, which would make the checks below meaningless, so
    // the test stops here.
    ASSERT_TRUE(dump["ads"]["showing"].is_null());
    const json& banners = dump["ads"]["bannerRects"];
    // With no banners or no widgets the loops would pass without comparing anything.
    ASSERT_FALSE(banners.empty()) << "no banner is up";
    ASSERT_FALSE(dump["widgets"].empty());

    std::set<std::string> listed;
    for (const json& widget : dump["widgets"]) {
        const std::string name = widget["name"];
        listed.insert(name);
        for (const json& banner : banners) {
            // A covered widget cannot be pressed, so only uncovered ones have to stay clear of the
            // banners.
            EXPECT_FALSE(!widget["covered"].get<bool>() && Overlap(widget["rect"], banner))
                << name << " " << widget["rect"] << " lies under the banner " << banner;
        }
        if (visit.popUpButtons.empty()) {
            EXPECT_FALSE(widget["covered"].get<bool>()) << name << " is covered";
        }
    }
    for (const std::string& name : visit.popUpButtons) {
        EXPECT_TRUE(listed.contains(name)) << name << " missing; menus " << dump["menus"] << dump["subMenus"];
        // Names need not be unique, so each widget with this name must be uncovered, not just the
        // first.
        for (const json& widget : dump["widgets"]) {
            if (widget["name"] == name) {
                EXPECT_FALSE(widget["covered"].get<bool>()) << name << " is covered";
            }
        }
    }
    for (const std::string& name : visit.mustShow) EXPECT_TRUE(listed.contains(name)) << name << " missing";
}

// Rows for pop-ups name their buttons in the third place; rows for full screens leave it empty and
// use the fourth, which also demands that nothing there is covered. The lambda turns the visit's
// name into the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerLayout,
    testing::Values(
        Visit{"MainMenu", Menus, {}, {"RateUs", "MoreGames", "PrivacyPolicy", "ComingSoon", "SpinGameButton"}},
        Visit{"Settings", std::string(Menus) + "click SettingButton\nwait 1\n", {"Close", "Low", "Medium", "High", "Volume"}},
        Visit{"Exit", std::string(Menus) + "click ExitButton\nwait 1\n", {"Yes", "Close"}},
        Visit{"CoinsStore", std::string(Menus) + "click CoinsStoreButton\nwait 1\n", {"Close"}},
        Visit{"ModeLocked", std::string(Menus) + "click Chapter 2\nwait 1\n", {"Close"}},
        Visit{"SpinWheel", std::string(Menus) + "click SpinGameButton\nwait 1\n", {"SpinButton"}},
        Visit{"Dresses", Wardrobe, {}, {"Play", "BackButton"}},
        Visit{"Hairs", std::string(Wardrobe) + "click HairsTab\nwait 0.5\n", {}, {"Play"}},
        Visit{"Glasses", std::string(Wardrobe) + "click GlassesTab\nwait 0.5\n", {}, {"Play"}},
        Visit{"LevelSelection", Levels, {}, {"Render", "BackButton"}},
        Visit{"Objective", Objective, {}, {"OK"}},
        Visit{"Hud", Hud, {}, {"PauseButton", "CoinsStoreButton"}},
        Visit{"HudAfterTheTutorial", std::string(Hud) + Tutorial, {}, {"PauseButton", "SprintButton"}},
        Visit{"Pause", std::string(Hud) + "click PauseButton\nwait 1\n", {"Resume", "Replay", "Home", "SkipLevel"}},
        Visit{"Dialogue", std::string(Hud) + ToMia + "wait 2\n", {}, {"Skip"}},
        Visit{"LevelComplete", std::string(Hud) + ToTeacher + "wait 27\n", {}, {"Next", "Replay", "Home"}},
        Visit{"LevelFail", std::string(Hud) + "call @GamePlayManager GameOver\nwait 1\n", {}, {"Replay", "SkipLevel", "Home"}},
        Visit{"Quiz",
              Level(1, 3) + "click OK\nwait 0.5\nwalk ChalkBox\nwait 1\nwalk ChalkMark\nwait 1.5\nwalk TeacherMark\nwait 25.5\n"
                            "walk BoardMark\nwait 3.5\n",
              {},
              {"AnswerBtn1", "AnswerBtn2"}},
        Visit{"Dance", Level(2, 1) + "wait 6\nclick OK\nwait 0.5\nwalk HelloTalk\nwait 27\nwalk Shoes\nwait 1.2\nwalk WarmUpMark\nwait 8\n"
                            "walk PartnerTalk\nwait 16\nwalk MusicTalk\nwait 14\nwalk StageMark\nwait 1.5\n",
              {}, {"StartDanceButton"}}),
    [](const testing::TestParamInfo<Visit>& info) { return std::string(info.param.name); });

// Runs without adverts, so covered can only come from the game's own pop-up.
TEST(BannerLayoutDump, RectanglesCountFromTheTopAndAPopUpCoversTheScreenBeneath) {
    HeadlessRun run = HeadlessRun::Script("wait 4\nmark menu\ndump\nclick SpinGameButton\nwait 1\nmark wheel\ndump\n", "--ads none");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.At("menu")["ads"]["bannerRects"], json::array()) << "no network fills a banner";
    auto find = [](const json& dump, const std::string& name) {
        for (const json& widget : dump["widgets"])
            if (widget["name"] == name) return widget;
        // A missing widget gives a null value, which the is_object check reports before any field
        // is read.
        return json();
    };
    // The exit button sits in the top bar, the bottom row near the bottom edge.
    json exit = find(run.At("menu"), "ExitButton"), rate = find(run.At("menu"), "RateUs");
    ASSERT_TRUE(exit.is_object() && rate.is_object()) << run.At("menu")["widgets"];
    EXPECT_LT(exit["rect"][1].get<double>(), 100);
    // The screen is 1080 high, so a top beyond 700 means the lower part only if rectangles count
    // downwards from the top edge.
    EXPECT_GT(rate["rect"][1].get<double>(), 700);
    EXPECT_EQ(exit["covered"], false);
    // The spin wheel is up: its spin button is free, the chapter buttons behind it are covered.
    EXPECT_EQ(find(run.At("wheel"), "SpinButton")["covered"], false);
    // The wheel lies over this button, which stays in the list of widgets but is marked as
    // covered.
    EXPECT_EQ(find(run.At("wheel"), "Chapter 1")["covered"], true);
}

// The dumps fall at 4 s, with only the banner up, and at 6.2 s, just after the app-open advert is
// due.
TEST(BannerLayoutDump, BannerRectanglesAndAFullScreenAdvertCoveringEverything) {
    // The bundled networks: the standard banner at the bottom, then the app-open advert at 6 s.
    HeadlessRun run = HeadlessRun::Script("wait 4\nmark menu\ndump\nwait 2.2\nmark app open\ndump\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The banner spans the full 1920 width, and 930 + 150 = 1080 puts its lower edge at the bottom
    // of the screen.
    EXPECT_EQ(run.At("menu")["ads"]["bannerRects"], json::parse("[[0, 930, 1920, 150]]"));
    ASSERT_FALSE(run.At("app open")["ads"]["showing"].is_null());
    ASSERT_FALSE(run.At("app open")["widgets"].empty());
    for (const json& widget : run.At("app open")["widgets"]) EXPECT_EQ(widget["covered"], true) << widget;
}

}  // namespace
