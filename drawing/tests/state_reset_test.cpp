// The registry of state resets brings back the kit state of every file that
// holds part of it, as it does before every test.
#include <gtest/gtest.h>

#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lever_arm.h"
#include "drawing/lines.h"
#include "resets/registry.h"

namespace {

TEST(StateResets, CoverTheKitState) {
    drawing::Ko = 4;
    drawing::Gc_Thick = true;
    drawing::X1n = 1;
    drawing::Leader_Dir = 2;
    drawing::Page_Dir = 1;
    drawing::Lever_NG = 1;
    drawing::Chain_Xn = 3;

    resets::runAll();

    EXPECT_EQ(drawing::Ko, 0);
    EXPECT_FALSE(drawing::Gc_Thick);
    EXPECT_EQ(drawing::X1n, 0);
    EXPECT_EQ(drawing::Leader_Dir, 0);
    EXPECT_EQ(drawing::Page_Dir, 0);
    EXPECT_EQ(drawing::Lever_NG, 0);
    EXPECT_EQ(drawing::Chain_Xn, 0);
}

}  // namespace
