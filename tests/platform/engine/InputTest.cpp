/*
 * Checks that an input axis is one value reachable by its name or by its interned id, and that
 * unknown names and ids are harmless.
 */
#include <gtest/gtest.h>

#include "platform/base/Input.h"

TEST(InputTest, NamesAndIdsReachTheSameAxis) {
    Input input;
    struct Case {
        const char* name;
        AxisId standard;
    };
    // The first element spells out Case so that the list's type can be deduced from it.
    for (Case c : {Case{"Horizontal", Input::Horizontal}, {"Vertical", Input::Vertical}, {"Mouse X", Input::MouseX},
                   {"Mouse Y", Input::MouseY}}) {
        EXPECT_EQ(input.Axis(c.name), c.standard) << c.name;
        EXPECT_EQ(input.AxisName(c.standard), c.name);
        input.SetAxis(c.name, 0.5f);
        EXPECT_EQ(input.GetAxis(c.standard), 0.5f) << c.name;
        // Writes by id and reads by name, the reverse of the pair above, with a new value so the
        // old one cannot pass.
        input.SetAxis(c.standard, -1.0f);
        EXPECT_EQ(input.GetAxis(c.name), -1.0f) << c.name;
    }
}

TEST(InputTest, AnAuthoredAxisIsInternedOnceAndCaseMatters) {
    Input input;
    AxisId look = input.Axis("LookX");
    EXPECT_NE(look, Input::MouseX);
    EXPECT_EQ(input.Axis("LookX"), look);
    EXPECT_NE(input.Axis("lookx"), look);
    input.SetAxis(look, 0.25f);
    // Only the exact spelling sees 0.25; "lookx" is a separate axis, still at zero.
    EXPECT_EQ(input.GetAxis("LookX"), 0.25f);
    EXPECT_EQ(input.GetAxis("lookx"), 0.0f);
    EXPECT_EQ(input.GetAxis(Input::MouseX), 0.0f);
}

TEST(InputTest, AnUnknownAxisReadsZeroAndAWrongIdIsIgnored) {
    Input input;
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_EQ(input.GetAxis(AxisId{}), 0.0f);
    EXPECT_EQ(input.GetAxis(AxisId{99}), 0.0f);
    input.SetAxis(AxisId{99}, 1.0f);
    input.SetAxis(AxisId{}, 1.0f);
    EXPECT_EQ(input.GetAxis(AxisId{99}), 0.0f);
    EXPECT_EQ(input.AxisName(AxisId{99}), "");
    // Reading an unknown name makes no axis: the next one interned takes the next id.
    EXPECT_EQ(input.Axis("Jump").index, Input::MouseY.index + 1);
}
