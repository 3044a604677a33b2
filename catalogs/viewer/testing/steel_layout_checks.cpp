/*
 * Checks steel layouts against the loaded catalog, without opening a window. The checks run the
 * viewers' own pagePlan and fillPage and then read the shared print table, so they see the rows
 * and rules a real page would get. Since every fillPage overwrites that table, its values must be
 * read before the next page is filled.
 */
#include "catalog_viewer_testing/steel_layout_checks.h"

#include <numeric>
#include <string>
#include <string_view>

#include "catalogs/steel_catalog.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace catalog_viewer::testing {
namespace {

// "  Ix " becomes "Ix"; a text of blanks only becomes empty, which also keeps npos out of the
// length calculation.
std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// Rows of the first page with a rule above them, as fillPage leaves Row_Space.
std::vector<int> rulesOfFirstPage(const SteelLayout& layout) {
    // Needs at least one planned page; a layout with page lengths and an empty catalog would have
    // no front element.
    const int rows = pagePlan(layout, catalogs::itemCount(*layout.table)).front();
    fillPage(layout, 1, rows);
    std::vector<int> ruled;
    for (int r = 1; r <= rows; ++r)
        if (fw::Row_Space(r) > 0) ruled.push_back(r);
    return ruled;
}

void checkWholeFamily(const SteelLayout& layout, const SteelFamily& family) {
    const int n = catalogs::itemCount(*layout.table);
    EXPECT_EQ(n, family.rows);
    const std::vector<int> plan = pagePlan(layout, n);
    // Fails when the page lengths add up to fewer rows than the catalog has, as the plan then ends
    // early.
    EXPECT_EQ(std::accumulate(plan.begin(), plan.end(), 0), n);
    if (!layout.pageLengths.empty()) {
        // Also catches lengths that are too long: 30 and 30 for 50 rows would be planned as 30 and
        // 20.
        EXPECT_EQ(plan, std::vector<int>(layout.pageLengths.begin(), layout.pageLengths.end()));
    }
    EXPECT_EQ(-static_cast<int>(layout.columns.size()), family.lastArgument);
    EXPECT_EQ(rulesOfFirstPage(layout), family.firstRules);
}

void checkHeaderLineOne(const SteelLayout& layout, HeaderNumbers numbers) {
    for (std::size_t i = 0; i < layout.columns.size(); ++i) {
        const auto& column = layout.columns[i];
        const int j = static_cast<int>(i) + 1;
        // Starts from the catalog column, which also stands for column 13 under either numbering;
        // the branches below replace it where another heading is due.
        std::string expected = std::to_string(column.catalogColumn);
        if (column.catalogColumn == kRunningNumber)
            expected = "";
        else if (numbers == HeaderNumbers::PrintColumns && column.catalogColumn != 13)
            expected = std::to_string(j);
        EXPECT_EQ(trimmed(column.print.head[0]), expected) << "print column " << j;
    }
}

void checkUnitsAndBands(const SteelLayout& layout) {
    struct Unit {
        // Shorter lists leave the remaining pointers null, which the lookup skips.
        const char* symbols[6];
        std::string_view unit;
    };
    // clang-format off
    const Unit units[] = {
        {{"H", "B", "T", "T1", "T2", "D"}, "mm"}, {{"Do", "Di", "R", "Ro", "R1", "R2"}, "mm"},
        {{"Kmin", "C", "Cy"}, "cm"},              {{"Ww"}, "kg/m"},
        {{"Ix", "Iy", "Imin"}, "cm^4"},           {{"Zx", "Zy", "Zmin"}, "cm^3"},
        {{"P"}, "\\/kg"},                         {{"Aa"}, "cm^2"},
        {{"通し"}, "No."},
    };
    // clang-format on
    auto unitOf = [&](const std::string& symbol) -> std::string_view {
        for (const Unit& u : units)
            for (const char* s : u.symbols)
                if (s && symbol == s) return u.unit;
        // Matches none of the units above, so a symbol missing from the list fails the unit check.
        return "?";
    };
    EXPECT_EQ(layout.designation.decimals, -1);
    EXPECT_FLOAT_EQ(layout.designation.band, .997f);
    // Cell (0, 1) of a catalog table holds its column count, the upper limit for the columns a
    // layout may take.
    const int tableColumns = static_cast<int>((*layout.table)(0, 1));
    for (const auto& column : layout.columns) {
        const std::string symbol = trimmed(column.print.head[1]);
        SCOPED_TRACE(symbol);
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
        // Comparing the two conditions tests both directions: Ix and Zx must have this band, and
        // no other symbol may.
        EXPECT_EQ(column.print.band == .899f, symbol == "Ix" || symbol == "Zx");
        EXPECT_TRUE(column.print.band == 0 || column.print.band == .989f || column.print.band == .899f);
    }
}

}  // namespace

// Loads the catalog before each test, as item counts and cells are read from it.
void SteelLayoutTest::SetUp() { catalogs::Katakou_Data(); }

void checkSteelLayout(const SteelLayout& layout, const SteelFamily& family) {
    {
        // Each group has its own trace, so a failure names the group it came from.
        SCOPED_TRACE("whole family, print columns and first-page rules");
        checkWholeFamily(layout, family);
    }
    {
        SCOPED_TRACE("header line one");
        checkHeaderLineOne(layout, family.headerNumbers);
    }
    {
        SCOPED_TRACE("units and bands");
        checkUnitsAndBands(layout);
    }
}

// Suits layouts whose first print column is catalog column 1 and whose designations come from text
// column 0, as the cell checks assume both.
void checkEveryRowOnceWithItsRunningNumber(const SteelLayout& layout) {
    const int running = static_cast<int>(layout.columns.size());
    // Stops here if the last column is another one, since the checks below read running numbers
    // from it.
    ASSERT_EQ(layout.columns.back().catalogColumn, kRunningNumber);
    int first = 1;
    std::vector<int> firstRowOfPage;
    for (int rows : pagePlan(layout, catalogs::itemCount(*layout.table))) {
        fillPage(layout, first, rows);
        firstRowOfPage.push_back(static_cast<int>(fw::O_(1, running)));
        for (int r = 1; r <= rows; ++r) {
            // The number continues over the pages: with 20 rows on page one, row 1 of page two
            // must show 21. A mismatch ends the check at once instead of failing on every later
            // row.
            ASSERT_EQ(fw::O_(r, running), static_cast<float>(first + r - 1));
            EXPECT_EQ(fw::O_(r, 1), (*layout.table)(first + r - 1, 1));
            EXPECT_EQ(fw::O_Txt(r, 0), (*layout.designations)(first + r - 1, 0));
        }
        first += rows;
    }
    EXPECT_EQ(firstRowOfPage.front(), 1);
    // first now stands one past the last row shown: pages of 20 and 15 rows take it from 1 to 21
    // to 36, for 35 rows.
    EXPECT_EQ(first - 1, catalogs::itemCount(*layout.table));
}

}  // namespace catalog_viewer::testing
