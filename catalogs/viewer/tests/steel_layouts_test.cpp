// The steel viewers' layouts as data: page plans, row rules and columns
// checked against the catalog and against the rules the tables follow.
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "steel_viewers.h"
#include "svc/headless.h"

namespace {

using catalog_viewer::kRunningNumber;
using catalog_viewer::SteelLayout;

// Blanks are cut at both ends, and a text of blanks alone gives "". For "  mm " the first kept
// position is 2 and the last 3, so two characters are copied.
std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

class SteelLayoutTest : public ::testing::Test {
protected:
    // The catalog tables are loaded before each test, since the item counts, cells and page plans
    // checked here are all read from them.
    void SetUp() override { catalogs::Katakou_Data(); }

    svc::ScopedHeadless services;
};

// Rows of the first page with a rule above them, as fillPage leaves Row_Space.
std::vector<int> rulesOfFirstPage(const SteelLayout& layout) {
    // front() needs at least one page. A paged layout over a table without rows has an empty plan,
    // so this helper is only for layouts whose table is filled.
    const int rows = catalog_viewer::pagePlan(layout, catalogs::itemCount(*layout.table)).front();
    catalog_viewer::fillPage(layout, 1, rows);
    std::vector<int> ruled;
    for (int r = 1; r <= rows; ++r)
        if (fw::Row_Space(r) > 0) ruled.push_back(r);
    return ruled;
}

// Ties each layout to its catalog: the row count, the plan that spreads those rows over pages, the
// number of print columns and the ruled rows of page one.
TEST_F(SteelLayoutTest, EachViewerShowsItsWholeFamilyWithItsRulesAndPrinterColumns) {
    struct Case {
        const SteelLayout* layout;
        int rows;                    // catalog rows shown, over all pages
        int lastArgument;            // PrintJL_2's last argument: the print columns with column 0
        std::vector<int> firstRules;  // rows of the first page with a rule above
    };
    const Case cases[] = {
        {&strip_steel_table::layout, 117, -10, {4, 8, 12, 16, 23, 30}},
        {&coldformed_profile_table::layout, 12, -12, {2, 4, 5}},
        {&oblong_tube_table::layout, 35, -10, {6, 11, 16, 21, 26, 31}},
        {&box_tube_table::layout, 23, -9, {6, 11, 16, 21}},
        {&ordinary_tube_table::layout, 20, -8, {6, 11, 16}},
        {&wide_flange_table::layout, 41, -12, {2,  3,  4,  5,  6,  8,  9,  10, 12, 13, 14, 15, 18, 20, 21,
                                               22, 23, 26, 27, 28, 29, 30, 33, 34, 35, 36, 37, 38, 39, 40}},
        {&equal_leg_table::layout, 21, -14, {2, 3, 4, 6, 8, 10, 13, 16, 19, 21}},
        {&rolled_trough_table::layout, 15, -12, {6, 11}},
        {&strip_variant_table::layout, 118, -10, {7, 15, 22, 29}},
        {&solid_rod_table::layout, 26, -7, {5, 10, 15, 20, 25}},
        {&heavy_wall_tube::layout, 19, -8, {6, 11, 16}},
        {&thickest_wall_tube::layout, 15, -8, {6, 11}},
    };
    for (const Case& c : cases) {
        const SteelLayout& layout = *c.layout;
        SCOPED_TRACE(std::string(layout.proName));
        const int n = catalogs::itemCount(*layout.table);
        EXPECT_EQ(n, c.rows);
        const std::vector<int> plan = catalog_viewer::pagePlan(layout, n);
        EXPECT_EQ(std::accumulate(plan.begin(), plan.end(), 0), n);
        // One-page layouts leave pageLengths empty. Where lengths are given, the plan must use
        // them uncut, so they have to add up to the catalog, as 35 + 39 + 37 + 6 = 117 for the
        // flat bars.
        if (!layout.pageLengths.empty()) {
            EXPECT_EQ(plan, std::vector<int>(layout.pageLengths.begin(), layout.pageLengths.end()));
        }
        // The size is cast before the minus sign, because negating an unsigned size would wrap
        // round to a huge number.
        EXPECT_EQ(-static_cast<int>(layout.columns.size()), c.lastArgument);
        EXPECT_EQ(rulesOfFirstPage(layout), c.firstRules);
    }
}

// Walks the plan as a viewer does, filling one page after another, and compares each page row with
// the catalog row it should hold.
TEST_F(SteelLayoutTest, PagedViewersShowEveryCatalogRowOnceWithItsRunningNumber) {
    for (const SteelLayout* layout : {&strip_steel_table::layout, &strip_variant_table::layout}) {
        SCOPED_TRACE(std::string(layout->proName));
        // Print columns count from 1 in O_, with the designation in column 0, so the number of
        // columns is also the index of the last one. The assertion below makes sure that this is
        // the running number.
        const int running = static_cast<int>(layout->columns.size());
        ASSERT_EQ(layout->columns.back().catalogColumn, kRunningNumber);
        // Catalog row at the top of the current page. It moves on by the page's length, so after
        // 35 rows it stands at 36.
        int first = 1;
        std::vector<int> firstRowOfPage;
        for (int rows : catalog_viewer::pagePlan(*layout, catalogs::itemCount(*layout->table))) {
            catalog_viewer::fillPage(*layout, first, rows);
            firstRowOfPage.push_back(static_cast<int>(fw::O_(1, running)));
            for (int r = 1; r <= rows; ++r) {
                // Page row r shows catalog row first + r - 1. Numbers this small are exact in a
                // float, so plain equality holds.
                ASSERT_EQ(fw::O_(r, running), static_cast<float>(first + r - 1));
                EXPECT_EQ(fw::O_(r, 1), (*layout->table)(first + r - 1, 1));
                EXPECT_EQ(fw::O_Txt(r, 0), (*layout->designations)(first + r - 1, 0));
            }
            first += rows;
        }
        EXPECT_EQ(firstRowOfPage.front(), 1);
        // After the last page first stands one past the last row shown, so this catches rows left
        // over as well as rows beyond the table.
        EXPECT_EQ(first - 1, catalogs::itemCount(*layout->table));
    }
    // Pages 2 and 4 of the flat bars start at 36 and 112.
    const std::vector<int> plan = catalog_viewer::pagePlan(strip_steel_table::layout, 117);
    EXPECT_EQ(1 + plan[0], 36);
    EXPECT_EQ(1 + plan[0] + plan[1] + plan[2], 112);
}

TEST_F(SteelLayoutTest, HeaderLineOneNumbersTheColumnsAsEachTableDoes) {
    // These five number the print columns; the others name the catalog
    // column shown. A column from catalog column 13 is headed "13" in all.
    const std::set<std::string_view> printNumbered = {"coldformed_profile_table", "oblong_tube_table",
                                                      "wide_flange_table", "equal_leg_table", "rolled_trough_table"};
    for (const SteelViewer& v : kSteelViewers) {
        const SteelLayout& layout = *v.layout;
        SCOPED_TRACE(std::string(layout.proName));
        for (std::size_t i = 0; i < layout.columns.size(); ++i) {
            const auto& column = layout.columns[i];
            const int j = static_cast<int>(i) + 1;
            // The catalog column is the starting value, then the exceptions follow. A print column
            // 3 showing catalog column 5 expects "3" in the five named tables and "5" elsewhere,
            // while the running number has a blank heading in both.
            std::string expected = std::to_string(column.catalogColumn);
            if (column.catalogColumn == kRunningNumber) expected = "";
            else if (printNumbered.count(layout.proName) && column.catalogColumn != 13) expected = std::to_string(j);
            EXPECT_EQ(trimmed(column.print.head[0]), expected) << "print column " << j;
        }
    }
}

TEST_F(SteelLayoutTest, UnitsAndBandsFollowTheSymbolOfEachColumn) {
    struct Unit {
        const char* symbols[6];
        std::string_view unit;
    };
    const Unit units[] = {
        {{"H", "B", "T", "T1", "T2", "D"}, "mm"}, {{"Do", "Di", "R", "Ro", "R1", "R2"}, "mm"},
        {{"Kmin", "C", "Cy"}, "cm"},              {{"Ww"}, "kg/m"},
        {{"Ix", "Iy", "Imin"}, "cm^4"},           {{"Zx", "Zy", "Zmin"}, "cm^3"},
        {{"P"}, "\\/kg"},                         {{"Aa"}, "cm^2"},
        {{"通し"}, "No."},
    };
    // Symbol lists shorter than six are filled up with null pointers, which the test on s skips.
    // An unknown symbol gives "?", which matches none of the units listed.
    auto unitOf = [&](const std::string& symbol) -> std::string_view {
        for (const Unit& u : units)
            for (const char* s : u.symbols)
                if (s && symbol == s) return u.unit;
        return "?";
    };
    for (const SteelViewer& v : kSteelViewers) {
        const SteelLayout& layout = *v.layout;
        SCOPED_TRACE(std::string(layout.proName));
        EXPECT_EQ(layout.designation.decimals, -1);
        EXPECT_FLOAT_EQ(layout.designation.band, .997f);
        // Cell (0, 1) is read as the table's column count, the upper limit for each catalogColumn
        // that is not the running number.
        const int tableColumns = static_cast<int>((*layout.table)(0, 1));
        for (const auto& column : layout.columns) {
            const std::string symbol = trimmed(column.print.head[1]);
            SCOPED_TRACE(symbol);
            // Compared without trimming, unlike the other two head lines, so a unit padded with
            // blanks fails.
            EXPECT_EQ(column.print.head[2], unitOf(symbol));
            EXPECT_GE(column.print.decimals, 0);
            EXPECT_GT(column.print.width, 0);
            EXPECT_TRUE(column.catalogColumn == kRunningNumber ||
                        (column.catalogColumn >= 1 && column.catalogColumn <= tableColumns));
            // Dimension bands on millimetre columns only; the strong-axis
            // bands exactly on Ix and Zx.
            if (column.print.band == .989f) {
                EXPECT_EQ(column.print.head[2], "mm");
            }
            // Comparing two truth values checks both directions, so a missing band on Ix or Zx
            // fails just like a stray one elsewhere.
            EXPECT_EQ(column.print.band == .899f, symbol == "Ix" || symbol == "Zx");
            EXPECT_TRUE(column.print.band == 0 || column.print.band == .989f || column.print.band == .899f);
        }
    }
}

TEST_F(SteelLayoutTest, PagesStopWhereTheCatalogEnds) {
    // A paged layout over a shorter table: pages are cut at its last row,
    // a table without rows has no page; a one-page layout shows what there is.
    struct Case {
        const SteelLayout* layout;
        int n;
        std::vector<int> plan;
    };
    // With 50 rows page 1 takes 35 and page 2 the remaining 15 of its 39. With 200 the plan still
    // ends at 117, as the given lengths are used up. Without rows a paged layout has no page, but
    // a one-page layout keeps one page of length 0.
    const Case cases[] = {
        {&strip_steel_table::layout, 117, {35, 39, 37, 6}}, {&strip_steel_table::layout, 50, {35, 15}},
        {&strip_steel_table::layout, 35, {35}},             {&strip_steel_table::layout, 0, {}},
        {&strip_steel_table::layout, 200, {35, 39, 37, 6}}, {&solid_rod_table::layout, 3, {3}},
        {&solid_rod_table::layout, 0, {0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(catalog_viewer::pagePlan(*c.layout, c.n), c.plan) << c.layout->proName << " n=" << c.n;
}

}  // namespace
