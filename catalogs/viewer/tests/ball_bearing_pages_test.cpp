// The ball-bearing pages run headlessly: row marks, formula lines and the
// one-series viewer with its catalog loading and formula screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_viewer/ball_bearing_formulas.h"
#include "catalog_viewer/ball_bearing_marks.h"
#include "catalog_viewer/ball_bearing_viewer.h"
#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

using page_queries::hasText;
using page_queries::texts;

// Each test gets fresh headless services and one bare page, while the tables and catalogs are
// globals. A test that alters them therefore has to reset or reload them itself.
class BallBearingPagesTest : public ::testing::Test {
protected:
    // Rows of O_ from a list of column values (columns 1..).
    static void fill(const std::vector<std::vector<float>>& rows) {
        // The lists count from 0 and O_ from 1, so rows[0][0] lands in O_(1, 1).
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t j = 0; j < rows[i].size(); ++j)
                fw::O_(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
    }
    static std::vector<int16_t> colours(int n) {
        std::vector<int16_t> out;
        for (int i = 1; i <= n; ++i) out.push_back(fw::Row_Color(i));
        return out;
    }

    // Declared before the page, so the headless services are in place when it is built and outlive
    // it.
    svc::ScopedHeadless services;
    // A bare page until a test gives it a viewer's design; texts are
    // measured with its lblMOJIwidth.
    pm::Page form{"Form1",
                  [](pm::Page& p) { p.add(pm::ControlKind::Label, fw::names::lblMOJIwidth).setAutoSize(true); }};
};

// In 10, 30, 20, 40 the drop from 30 to 20 gives row 2 colour 3 and row 3 colour 1. Equal
// neighbours such as 20, 20 are no drop.
TEST_F(BallBearingPagesTest, SmallerRowsAreMarkedBlueAboveAndRedBelow) {
    struct Case {
        const char* what;
        std::vector<std::vector<float>> rows;
        int lastColumn;
        bool marked;
        std::vector<int16_t> colours;
    };
    // clang-format off
    const Case cases[] = {
        {"rising rows", {{1, 10}, {2, 20}, {3, 20}}, 2, false, {0, 0, 0}},
        {"one drop", {{1, 10}, {2, 30}, {3, 20}, {4, 40}}, 2, true, {0, 3, 1, 0}},
        // Row 3 is red against row 2, then blue against row 4.
        {"two drops in a row", {{1, 30}, {2, 20}, {3, 10}}, 2, true, {3, 3, 1}},
        {"a drop beyond the last column counts not", {{1, 10, 9}, {2, 20, 1}}, 2, false, {0, 0}},
        {"a single row", {{5, 5}}, 2, false, {0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cells and row colours outlive a case, so both are cleared before the next rows go in.
        fw::resetTables();
        fw::Row_Flag_Clr();
        fill(c.rows);
        const int n = static_cast<int>(c.rows.size());
        EXPECT_EQ(catalog_viewer::markSmallerRows(n, c.lastColumn), c.marked) << c.what;
        EXPECT_EQ(colours(n), c.colours) << c.what;
    }
}

// Runs the same marking over the real catalog. Bearing numbers stand in table column 1, and in
// series 69 the row of 6932 takes colour 3 and the row of 6934 colour 1.
TEST_F(BallBearingPagesTest, OnlyTheSeries69BreaksTheRisingOrderAt6932And6934) {
    catalogs::d_BeaBa();
    for (int series : {60, 62, 63, 67, 68, 69}) {
        const catalogs::CatalogTable& table = *catalogs::ballBearingSeries(series);
        const int n = catalogs::itemCount(table);
        fw::Row_Flag_Clr();
        // Rows 1 to n and columns 1 to 8 are all that is compared below, so overwriting them is
        // enough here without resetting the tables.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 8; ++j) fw::O_(i, j) = table(i, j);
        const bool marked = catalog_viewer::markSmallerRows(n, 8);
        EXPECT_EQ(marked, series == 69) << series;
        for (int i = 1; i <= n; ++i) {
            // Outside series 69 every row expects 0. Within it only the two rows of the drop
            // expect a colour, upper row first.
            const int16_t expected = series != 69 ? 0 : table(i, 1) == 6932 ? 3 : table(i, 1) == 6934 ? 1 : 0;
            EXPECT_EQ(fw::Row_Color(i), expected) << table(i, 1);
        }
    }
}

TEST_F(BallBearingPagesTest, FormulaLinesStepDownAndStopAtTheCountAsked) {
    struct Case {
        int lines;
        std::size_t written;
        double lastBaseline;  // y of the last line written
    };
    const Case cases[] = {{6, 6, 40}, {13, 13, 79}, {7, 7, 49}, {99, 13, 79}, {0, 0, 0}, {-3, 0, 0}};
    for (const Case& c : cases) {
        form.show();
        // The writer is given only a count and draws on the current page, so the form is made
        // current first. Clearing it keeps the lines of the previous case out of the number
        // counted.
        fw::PubObj = &form;
        form.cls();
        catalog_viewer::writeBallBearingFormulas(c.lines);
        EXPECT_EQ(texts(form).size(), c.written) << c.lines;
        if (c.written > 0) {
            EXPECT_DOUBLE_EQ(fw::LastY, c.lastBaseline) << c.lines;
        }
    }
}

// A 6200-series layout loading its catalog at every drawing, and a 6300
// one loading it once at start.
constexpr catalog_viewer::PrintColumn kPrice[] = {{{" 9", " P1", " N"}, 3, 8}, {{" 10", "価格", " \\"}, 1, 6}};
const catalog_viewer::OneSeriesLayout kReloading{
    .program = {"groove_light_table"},
    .title = "6200",
    .series = 62,
    .pageTitle = "ボ－ル ベアリング 　6200 系",
    .moreColumns = kPrice,
    .footnoteX = 80,
    .loadsAtEveryDrawing = true,
    .formulaLines = catalog_viewer::kAllFormulaLines,
};
// loadsAtEveryDrawing is left at its default, which the redisplay test relies on meaning a single
// load.
const catalog_viewer::OneSeriesLayout kLoadingOnce{
    .program = {"groove_medium_table"},
    .title = "6300",
    .series = 63,
    .pageTitle = "ボ－ル ベアリング 　6300 系",
    .moreColumns = kPrice,
    .footnoteX = 80,
    .formulaLines = catalog_viewer::kEquivalentLoadLines,
};

// A catalog cell is overwritten between two drawings. If redisplay loads the catalog again the old
// value returns, otherwise the 1 stays.
TEST_F(BallBearingPagesTest, RedisplayReloadsTheCatalogOnlyWhereTheViewerDoes) {
    struct Case {
        const catalog_viewer::OneSeriesLayout* layout;
        catalogs::CatalogTable* table;
        bool restored;
    };
    const Case cases[] = {{&kReloading, &catalogs::BeaBa62_, true}, {&kLoadingOnce, &catalogs::BeaBa63_, false}};
    for (const Case& c : cases) {
        form.unload();
        form.setDesign(catalog_viewer::oneSeriesViewerDesign(*c.layout));
        form.show();
        EXPECT_TRUE(hasText(form, std::string(c.layout->pageTitle)));
        // The check tells the two layouts apart only as long as this catalog value is not itself
        // 1.
        const float rating = (*c.table)(5, 6);
        (*c.table)(5, 6) = 1;
        pm::user::click(*form.find(fw::names::mnu_Form1, 1));
        EXPECT_EQ((*c.table)(5, 6), c.restored ? rating : 1.0f) << c.layout->program.name;
        // The tables are shared by the whole test binary, so the altered cell is put back before
        // the next case or test reads it.
        catalogs::d_BeaBa();
    }
}

// Menu entry 2 makes the read-me form current and writes the formulas there. Entry 1 of that
// form's own menu makes the viewer current again with its title still drawn.
TEST_F(BallBearingPagesTest, FormulaScreenShowsTheLayoutsLinesAndReturns) {
    for (const catalog_viewer::OneSeriesLayout* layout : {&kReloading, &kLoadingOnce}) {
        form.unload();
        form.setDesign(catalog_viewer::oneSeriesViewerDesign(*layout));
        form.show();
        pm::user::click(*form.find(fw::names::mnu_Form1, 2));
        EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
        const std::vector<std::string> lines = texts(fw::Form_Read_Me);
        // Asserted rather than expected, because front() on an empty list would be undefined.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(layout->formulaLines));
        EXPECT_EQ(lines.front(), "P 動等価ラジアル荷重 の 計算");
        pm::user::click(*fw::Form_Read_Me.find(fw::names::mnu_Form_Read_Me, 1));
        EXPECT_EQ(fw::PubObj, &form);
        EXPECT_TRUE(hasText(form, std::string(layout->pageTitle)));
    }
}

}  // namespace
