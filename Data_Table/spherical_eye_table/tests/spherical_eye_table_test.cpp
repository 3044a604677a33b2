// spherical_eye_table declares a variant without a program date; started,
// its window shows none.
#include <gtest/gtest.h>

#include <string>

#include "catalog_viewer_testing/viewer_test.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "spherical_eye_table.h"

namespace {

using SphericalEyeTableViewer = catalog_viewer::testing::ViewerTest;

// The date, author and window name are joined in the caption, and the two blanks after the date
// stay even when it is empty. The expected text therefore begins with two blanks, where a dated
// window has "26/12/01  R.Kasumi".
TEST_F(SphericalEyeTableViewer, DeclaredVariantLeavesTheProgramDateOut) {
    start(spherical_eye_table::Form1);
    EXPECT_EQ(fw::variant().date, fw::DateSource::None);
    EXPECT_EQ(fw::programName(), "spherical_eye_table");
    EXPECT_EQ(fw::Pro_Date, "");
    EXPECT_EQ(spherical_eye_table::Form1.caption(),
              "  R.Kasumi     spherical_eye_table の Form1" + std::string(20, ' ') + "機械要素 ﾃﾞｰﾀ    ( 重力 単位 )");
}

}  // namespace
