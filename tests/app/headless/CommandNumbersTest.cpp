// Numbers in runner commands: finite, in range, and an axis held within the stick's -1..1.
#include <gtest/gtest.h>

#include <sstream>

#include "app/headless/GameCommands.h"
#include "app/headless/HeadlessRunner.h"
#include "platform/base/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefsStore.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

namespace {

// A started engine whose one scene holds node P with a Probe, and a runner that prints to out. The
// runner is given references to the engine and to out, so it is declared last: members are
// destroyed in reverse order and it goes first.
struct Runner {
    TestEngine engine;
    std::ostringstream out;
    std::unique_ptr<HeadlessRunner> runner;
    Runner() {
        // Registered before Start, ahead of the scene that names Probe by its type string.
        engine->GetRegistry().Component<Probe>("Probe");
        engine.WriteSceneTable({"Main"});
        engine.WriteContent("scenes/Main.json", R"({"nodes": [{"name": "P", "components": [{"type": "Probe"}]}]})");
        EXPECT_TRUE(engine.Start());
        runner = std::make_unique<HeadlessRunner>(*engine, out);
        AddGameCommands(*runner);
    }
    // Looks the node up afresh on each call, and needs the scene with P to be loaded.
    Probe* probe() { return engine->Scenes().FindNode("/P")->GetComponent<Probe>(); }
};

struct Refused {
    const char* line;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Refused.
void PrintTo(const Refused& refused, std::ostream* os) { *os << refused.line; }  // stable, readable test names

class RefusedNumbers : public ::testing::TestWithParam<Refused> {};

// Every line is checked against the axis, the pref, the probe and the clock, whichever of them its
// command aims at. Each parameter gets its own Runner, so the error count starts afresh.
TEST_P(RefusedNumbers, AreOneErrorAndChangeNothing) {
    Runner r;
    // Read after start-up and compared later, so the test does not assume that the clock starts at
    // zero.
    double before = r.engine->GetClock().UnscaledTime();
    r.runner->Execute(GetParam().line);
    EXPECT_EQ(r.runner->ErrorCount(), 1);
    EXPECT_EQ(r.engine->GetInput().GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(r.engine->Prefs().HasKey("k"));
    EXPECT_EQ(r.probe()->lastInt, 0);
    EXPECT_EQ(r.engine->GetClock().UnscaledTime(), before);
}

// 1e999 overflows even a double, while 1e39 fits a double but not a float, whose largest value is
// about 3.4e38. 3000000000 is above the int limit of 2147483647. For an int the spelling counts
// too: 7e0 equals 7 and is still refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedNumbers,
    ::testing::Values(Refused{"axis Horizontal inf"}, Refused{"axis Horizontal -inf"}, Refused{"axis Horizontal nan"},
                      Refused{"axis Horizontal 1e999"}, Refused{"axis Horizontal 1e39"}, Refused{"axis Horizontal 0.5x"},
                      Refused{"pref k int 3000000000"}, Refused{"pref k int 1.5"}, Refused{"pref k float inf"},
                      Refused{"pref k float 1e39"}, Refused{"pref k float nan"}, Refused{"wait -1"},
                      Refused{"wait inf"}, Refused{"wait nan"}, Refused{"frames -2"}, Refused{"frames 1.5"},
                      Refused{"call /P SetNumber 3000000000"}, Refused{"call /P SetNumber 7e0"}));

TEST(CommandNumbers, AxisValuesAreClampedToTheStick) {
    Runner r;
    // The lines share one Runner, so each value replaces the one before. 0.25 and -0.5 are exact
    // in binary, which lets the floats be compared with plain equality.
    const std::vector<std::pair<std::string, float>> cases = {
        {"axis Horizontal 5", 1.0f}, {"axis Horizontal -3.5", -1.0f}, {"axis Horizontal 0.25", 0.25f},
        {"axis Horizontal +1", 1.0f}, {"axis Horizontal -0.5", -0.5f}};
    for (const auto& [line, expected] : cases) {
        r.runner->Execute(line);
        EXPECT_EQ(r.engine->GetInput().GetAxis("Horizontal"), expected) << line;
    }
    // The axis name itself contains a space, so the number is the last word and the name is all
    // that lies between. An exponent is accepted here, unlike in an int: 2e0 is read as 2 and held
    // to 1.
    r.runner->Execute("axis Mouse X 2e0");
    EXPECT_EQ(r.engine->GetInput().GetAxis("Mouse X"), 1.0f);
    EXPECT_EQ(r.runner->ErrorCount(), 0);
}

TEST(CommandNumbers, NumbersInRangeStillWork) {
    Runner r;
    // The lowest int; 3.4e38 and 2147483647 below likewise sit at or just under the top of their
    // ranges, so a limit set too tight would fail here.
    r.runner->Execute("pref k int -2147483648");
    EXPECT_EQ(r.engine->Prefs().GetInt("k"), -2147483648);
    r.runner->Execute("pref f float 3.4e38");
    EXPECT_EQ(r.engine->Prefs().GetFloat("f"), 3.4e38f);
    r.runner->Execute("call /P SetNumber 2147483647");
    EXPECT_EQ(r.probe()->lastInt, 2147483647);
    r.runner->Execute("frames 3");
    r.runner->Execute("wait 0.5");
    // Three frames of 1/60 s are 0.05 s, and the wait adds 0.5 s, so the clock reads about 0.55.
    // The tolerance covers rounding summed over the frames.
    EXPECT_NEAR(r.engine->GetClock().UnscaledTime(), 3.0 / 60 + 0.5, 1e-6);
    EXPECT_EQ(r.runner->ErrorCount(), 0);
}

// Saved text is the player's: bytes that are not UTF-8 are dumped replaced, not thrown on.
TEST(CommandNumbers, DumpOfTextThatIsNotUtf8IsOneLine) {
    Runner r;
    // The byte FF never occurs in valid UTF-8.
    r.runner->Execute("pref name string caf\xff");
    r.runner->Execute("dump");
    EXPECT_EQ(r.runner->ErrorCount(), 0);
    std::string line = r.out.str();
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character: one for the one bad byte,
    // with the text before it kept.
    EXPECT_NE(line.find("\"name\":\"caf\xEF\xBF\xBD\""), std::string::npos) << line;
}

// A frame budget stops every command that runs frames, walks included.
TEST(CommandNumbers, FrameBudgetBoundsEveryCommand) {
    Runner r;
    // The budget is shared by the commands, not renewed for each: five frames are all that the
    // three lines together may run, so the clock ends at 5/60, about 0.083 s.
    r.runner->SetFrameBudget(5);
    r.runner->Execute("wait 1000000");
    r.runner->Execute("frames 100000000");
    r.runner->Execute("walk /P");
    EXPECT_NEAR(r.engine->GetClock().UnscaledTime(), 5.0 / 60, 1e-6);
    EXPECT_FALSE(r.runner->CanRunFrames());
}

// With no frame left the downloads cannot end: the wait gives up at once, not after an hour.
TEST(CommandNumbers, CrossPromoWaitEndsWhenNoFrameCanRun) {
    Runner r;
    r.runner->SetFrameBudget(3);
    // Three frames run before the wait gives up, so the clock shows 0.05 s instead of 3600, and
    // giving up counts as an error.
    r.runner->Execute("crosspromo wait 3600");
    EXPECT_EQ(r.runner->ErrorCount(), 1);
    EXPECT_NEAR(r.engine->GetClock().UnscaledTime(), 3.0 / 60, 1e-6);
}

}  // namespace
