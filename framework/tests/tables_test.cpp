/*
 * Checks index bounds, storage and clearing of the tables, and the sizes of the shared tables
 * under different variants. The Table tests build their own tables under a headless scope that
 * collects message boxes, so a refused index shows up as one box plus a ProgramEnded exception.
 * The SharedTables tests work on process-wide tables whose contents and sizes outlive a test, so
 * those that change them put the default state back at the end.
 */
#include "fw/tables.h"

#include <gtest/gtest.h>

#include "fw/table.h"
#include "fw/variant.h"
#include "svc/headless.h"

namespace {

TEST(Table, IndexOutsideTheBoundsEndsTheProgram) {
    svc::ScopedHeadless h;
    fw::Table2<float> t("Cat_", 1, 10, 0, 3);
    // Both bounds are inclusive: (10, 3) is the last valid cell, while row 11, row 0 and column -1
    // each lie one step outside.
    t(10, 3) = 2;
    EXPECT_EQ(t(10, 3), 2);
    EXPECT_THROW(t(11, 0), svc::ProgramEnded);
    EXPECT_THROW(t(0, 0), svc::ProgramEnded);
    EXPECT_THROW(t(5, -1), svc::ProgramEnded);
    ASSERT_EQ(h->boxes.size(), 3u);
    EXPECT_EQ(h->boxes[0].title, "Table Cat_");
    EXPECT_EQ(h->boxes[0].prompt, "Index = Cat_(11, 0)\r\rRows = 1 To 10\r\rColumns = 0 To 3");
    EXPECT_EQ(h->boxes[2].prompt, "Index = Cat_(5, -1)\r\rRows = 1 To 10\r\rColumns = 0 To 3");

    fw::Table1<float> list("List_", 1, 3);
    EXPECT_THROW(list(4), svc::ProgramEnded);
    EXPECT_EQ(h->boxes.back().title, "Table List_");
    EXPECT_EQ(h->boxes.back().prompt, "Index = List_(4)\r\rBounds = 1 To 3");
}

// Column 2 was valid before recreate(4, 1) and must be refused afterwards, and the old value must
// not survive. A table made without bounds contains no cell, not even (0, 0).
TEST(Table, RecreateGivesNewBoundsAllZero) {
    svc::ScopedHeadless h;
    fw::Table2<std::string> t("T_", 2, 2);
    t(2, 2) = "x";
    t.recreate(4, 1);
    EXPECT_EQ(t.lastRow(), 4);
    EXPECT_EQ(t.lastCol(), 1);
    EXPECT_EQ(t(2, 1), "");
    EXPECT_THROW(t(2, 2), svc::ProgramEnded);
    fw::Table2<float> empty("E");
    EXPECT_FALSE(empty.contains(0, 0));
}

TEST(Table, UntouchedRowsReadZeroAndClearEmptiesWrittenOnes) {
    svc::ScopedHeadless h;
    fw::Table2<float> t("T_", 3, 2);
    // The const reference selects the const access operator, so the reads below cannot write to
    // the table.
    const fw::Table2<float>& read = t;
    EXPECT_EQ(read(3, 2), 0);
    t(1, 2) = 5;
    EXPECT_EQ(read(1, 2), 5);
    EXPECT_EQ(read(1, 0), 0);
    t.clear();
    EXPECT_EQ(read(1, 2), 0);
    EXPECT_THROW(read(4, 0), svc::ProgramEnded);
    EXPECT_EQ(h->boxes.size(), 1u);
}

// Rows are stored in blocks made at the first write: rows on either side of
// a block's edge, the first and the last row keep their own values, and
// rows never written read zero, whatever the lower bound.
TEST(Table, RowsAcrossBlocksKeepTheirValues) {
    svc::ScopedHeadless h;
    fw::Table2<float> t("T_", -3, 200, 1, 2);
    // Counted from the lower bound -3, rows 60 and 61 have offsets 63 and 64, and rows 124 and 125
    // have 127 and 128, so each pair straddles a multiple of 64.
    const int written[] = {-3, 60, 61, 124, 125, 200};
    for (int r : written) t(r, 2) = static_cast<float>(r) + 0.5f;
    const fw::Table2<float>& read = t;
    const fw::Table2<float> copy = t;
    for (const fw::Table2<float>* table : {&read, &copy}) {
        for (int r : written) EXPECT_EQ((*table)(r, 2), static_cast<float>(r) + 0.5f) << r;
        for (int r : {-2, 59, 62, 126, 150, 199}) EXPECT_EQ((*table)(r, 2), 0) << r;
        EXPECT_EQ((*table)(60, 1), 0);
    }
    t.clear();
    EXPECT_EQ(t(200, 2), 0);
    // The copy owns its rows: clearing the source leaves 200 + 0.5 in place.
    EXPECT_EQ(copy(200, 2), 200.5f);
    EXPECT_TRUE(h->boxes.empty());
}

TEST(SharedTables, StandardSizes) {
    fw::resetTables();
    EXPECT_EQ(fw::O_.lastRow(), 5000);
    EXPECT_EQ(fw::O_.lastCol(), 100);
    EXPECT_EQ(fw::O_Txt.lastRow(), 5000);
    EXPECT_EQ(fw::R_.lastRow(), 5000);
    EXPECT_EQ(fw::R_Txt.lastRow(), 500);
    EXPECT_EQ(fw::R_Txt.lastCol(), 100);
    EXPECT_EQ(fw::D_.lastRow(), 1000);
    EXPECT_EQ(fw::V_Txt.lastCol(), 100);
    EXPECT_EQ(fw::E_.lastRow(), 5000);
    EXPECT_EQ(fw::E_.lastCol(), 30);
    EXPECT_EQ(fw::S_.lastRow(), 500);
    EXPECT_EQ(fw::S_Txt.lastCol(), 50);
    EXPECT_EQ(fw::N_.upper(), 1000);
    EXPECT_EQ(fw::Srt_Tbl.lastCol(), 50);
    EXPECT_EQ(fw::Sort_Work.lastCol(), 30);
}

TEST(SharedTables, VariantSizes) {
    fw::selectVariant(fw::variantWith(fw::preset::largeEntryTables));
    EXPECT_EQ(fw::E_.lastRow(), 50000);
    EXPECT_EQ(fw::E_Txt.lastRow(), 50000);
    EXPECT_EQ(fw::R_Txt.lastRow(), 5000);
    // Selecting a variant replaces the previous one rather than adding to it: E_ goes from 50000
    // to 1000 here, and back to 5000 with the next preset.
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    EXPECT_EQ(fw::O_.lastRow(), 500);
    EXPECT_EQ(fw::O_Txt.lastRow(), 500);
    EXPECT_EQ(fw::R_.lastRow(), 500);
    EXPECT_EQ(fw::R_Txt.lastRow(), 500);
    EXPECT_EQ(fw::E_.lastRow(), 1000);
    EXPECT_EQ(fw::E_Txt.lastRow(), 1000);
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPen));
    EXPECT_EQ(fw::R_.lastRow(), 500);
    EXPECT_EQ(fw::O_.lastRow(), 5000);
    EXPECT_EQ(fw::E_.lastRow(), 5000);
    // The tables are global, so the sizes must return to standard before another test uses them.
    fw::resetVariant();
    EXPECT_EQ(fw::R_.lastRow(), 5000);
    EXPECT_EQ(fw::E_.lastRow(), 5000);
}

TEST(SharedTables, ResetEmptiesEverything) {
    fw::O_(3, 4) = 7;
    fw::O_Txt(3, 4) = "x";
    fw::N_(0) = 2;
    fw::S_(1, 1) = 0.1;
    fw::Ri_MAX = 12;
    fw::resetTables();
    EXPECT_EQ(fw::O_(3, 4), 0);
    EXPECT_EQ(fw::O_Txt(3, 4), "");
    EXPECT_EQ(fw::N_(0), 0);
    EXPECT_EQ(fw::S_(1, 1), 0);
    EXPECT_EQ(fw::Ri_MAX, 0);
}

}  // namespace
