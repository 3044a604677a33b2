// The row rules of the guide pages.
#include <gtest/gtest.h>

#include "fw/state.h"
#include "fw/tables.h"
#include "rail_carriage_table.h"

namespace {

TEST(GuideRule, HeavyWhereTheTypeChangesLightUnderTwoRowsOfOneHeight) {
    struct Row {
        float type, height, rule;  // rule: Row_Space expected above the row
    };
    // clang-format off
    const Row rows[] = {
        {1, 10, 0},    // row 1: the printer's own rule
        {1, 10, 0},    // no two rows above yet
        {1, 20, .2f},  // rows 1 and 2: type 1, height 10
        {1, 20, 0},    // rows 2 and 3 differ in height
        {2, 20, .7f},  // new type
        {2, 20, 0},    // rows 4 and 5 differ in type
        {2, 30, .2f},  // rows 5 and 6: type 2, height 20
        {3, 30, .7f},  // a new type wins over equal heights above
    };
    // clang-format on
    for (int r = 1; r <= 8; ++r) {
        fw::O_(r, 0) = rows[r - 1].type;
        fw::O_(r, 5) = rows[r - 1].height;
    }
    for (int r = 1; r <= 8; ++r) EXPECT_FLOAT_EQ(rail_carriage_table::guideRule(r), rows[r - 1].rule) << "row " << r;
}

}  // namespace
