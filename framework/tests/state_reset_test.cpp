// The registry of state resets brings back every file's part of the
// framework state, as it does before every test.
#include <gtest/gtest.h>

#include <algorithm>

#include "fw/geometry.h"
#include "fw/input_rows.h"
#include "fw/preferred_numbers.h"
#include "fw/program.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/time_text.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "resets/registry.h"

namespace {

TEST(StateResets, CoverTheFrameworkState) {
    pm::Page page("Dirty");
    fw::PubObj = &page;
    fw::AN_Mode = -1;
    fw::Debug_On = 1;
    fw::debugPrintHook = nullptr;
    fw::HMS_Tbl(1) = 3;
    fw::Sousa_Hook = [](const std::string&) {};
    fw::selectProgram(fw::Program{"dirty_program", fw::variantWith(fw::preset::olderEditionWithOlderPrinters)});
    fw::O_(1, 1) = 7;
    fw::Head_Txt(1, 1) = "x";
    fw::X_Rot(0) = 2;
    fw::Ref_Val(0) = 5;

    resets::runAll();

    EXPECT_EQ(fw::PubObj, nullptr);
    EXPECT_EQ(fw::AN_Mode, 0);
    EXPECT_EQ(fw::Debug_On, 0);
    EXPECT_TRUE(fw::debugPrintHook);  // the page printer of the digit counters
    EXPECT_EQ(fw::HMS_Tbl(1), 0);
    EXPECT_FALSE(fw::Sousa_Hook);
    EXPECT_EQ(fw::programName(), "");
    EXPECT_FALSE(fw::variant().olderPrintHeader);
    EXPECT_EQ(fw::O_.lastRow(), 5000);  // the standard sizes again
    EXPECT_EQ(fw::O_(1, 1), 0);
    EXPECT_EQ(fw::Head_Txt(1, 1), "");
    EXPECT_EQ(fw::X_Rot(0), 0);
    EXPECT_EQ(fw::Ref_Val(0), 0);
    const auto names = resets::registry().names();
    EXPECT_NE(std::find(names.begin(), names.end(), "framework waits"), names.end());
}

}  // namespace
