#ifdef RECESS_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/desktop/FramePacer.h"

namespace {
constexpr std::uint64_t TicksPerSecond = 1'000'000'000;
constexpr std::uint64_t Millisecond = TicksPerSecond / 1000;

// A clock that moves on by PER_READ at every reading (a busy machine preempting the game between
// two readings) and by the milliseconds asked (a tenth of one at least: a yield) plus OVERSHOOT at
// every sleep.
struct FakeTime {
    std::uint64_t now = 5 * TicksPerSecond;
    std::uint64_t perRead = 0;
    std::uint64_t overshoot = 0;
    std::vector<std::uint32_t> sleeps;

    FramePacer Pacer() {
        return FramePacer(
            TicksPerSecond,
            [this] {
                std::uint64_t reading = now;
                now += perRead;
                return reading;
            },
            [this](std::uint32_t milliseconds) {
                sleeps.push_back(milliseconds);
                now += std::max<std::uint64_t>(milliseconds * Millisecond, Millisecond / 10) + overshoot;
            });
    }
};

struct PacingCase {
    const char* name;
    std::uint64_t perRead;
    std::uint64_t overshoot;
};
void PrintTo(const PacingCase& c, std::ostream* out) { *out << c.name; }

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, SixtyFramesASecondWithNoSleepLongerThanAFrame) {
    const double period = 1.0 / 60.0;
    const int frames = 600;
    FakeTime time;
    time.perRead = GetParam().perRead;
    time.overshoot = GetParam().overshoot;
    FramePacer pacer = time.Pacer();
    std::uint64_t start = time.now;
    double longest = 0;
    for (int i = 0; i < frames; ++i) longest = std::max(longest, pacer.WaitForNextFrame(period));

    ASSERT_FALSE(time.sleeps.empty());
    EXPECT_LE(*std::max_element(time.sleeps.begin(), time.sleeps.end()), 17u);
    EXPECT_LT(longest, 2 * period);
    // Successive deadlines: late wake-ups are made up, so ten seconds of frames take ten seconds.
    double elapsed = static_cast<double>(time.now - start) / TicksPerSecond;
    EXPECT_NEAR(elapsed, frames * period, 2 * period);
}

INSTANTIATE_TEST_SUITE_P(Clocks, FramePacing,
                         ::testing::Values(PacingCase{"Exact", 0, 0},
                                           PacingCase{"PreemptedBetweenReadings", 700'000, 0},
                                           PacingCase{"PreemptedLongerThanTheLastMillisecond", 1'500'000, 0},
                                           PacingCase{"SleepsWakeLate", 50'000, 4 * Millisecond}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacerTest, AfterAStallTheDeadlinesRestartInsteadOfRacingToCatchUp) {
    const double period = 1.0 / 60.0;
    FakeTime time;
    FramePacer pacer = time.Pacer();
    pacer.WaitForNextFrame(period);
    time.now += TicksPerSecond;  // a frame that took a second: a level loading
    EXPECT_NEAR(pacer.WaitForNextFrame(period), 1.0, 0.01);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pacer.WaitForNextFrame(period), period, 0.002);
}

TEST(FramePacerTest, NoTargetRateMeansNoWait) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    time.now += 3 * Millisecond;
    EXPECT_NEAR(pacer.WaitForNextFrame(0), 0.003, 1e-9);
    EXPECT_TRUE(time.sleeps.empty());
}

}  // namespace
#endif
