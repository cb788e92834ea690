// When the bot's shot leaves the foot: at a crossing of the middle, however far ahead the press must be.
#include <gtest/gtest.h>

#include "app/headless/ShootoutStrategy.h"

TEST(ShootoutStrategy, ShootsSoTheBallLeavesAsTheArrowCrossesTheMiddle) {
    struct Case {
        double now, lead, lastCrossing, halfSwing;
        bool shoot;
    };
    // Crossings every second from t = 10.
    const Case cases[] = {
        {10.6, 0.4, 10.0, 1.0, true},     // leaves at 11.0
        {10.4, 0.6, 10.0, 1.0, true},     // the basketball's longer throw
        {10.5, 0.4, 10.0, 1.0, false},    // would leave 0.1 s early
        {10.62, 0.4, 10.0, 1.0, true},    // within half a look of the crossing
        {10.65, 0.4, 10.0, 1.0, false},
        {11.75, 1.25, 10.0, 1.0, true},   // a lead longer than a half swing aims at a later crossing
        {12.0, 0.0, 10.0, 1.0, true},     // the crossing itself
        {10.6, 0.4, -1.0, 1.0, false},    // no crossing seen yet
        {10.6, 0.4, 10.0, 0.0, false},    // the swing not timed yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShootoutStrategy::ShootNow(c.now, c.lead, c.lastCrossing, c.halfSwing, 0.03), c.shoot)
            << "at " << c.now << " with a lead of " << c.lead;
}
