// The printed load table of the adopted-section pages.
#include "section_selection/load_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace load_table_test {
namespace {

using section_selection::Print_Input_E_Ww;

// Checks the load table that Print_Input_E_Ww prints from the shared input table fw::E_. Each test
// fills the load rows through enter, prints with one of the table styles, then reads the result
// back from the output table fw::O_, the texts on the page and the recorded message boxes. The
// fixture must have set the page, the unit mass and the beam length before anything is printed.
struct Load {
    float type, value, position, range;
};

// The input lives in globals, so SetUp assigns the unit mass and length again for each test, and a
// test may overwrite them freely.
class LoadTable : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        // Printing reaches the page through this global pointer, so it must be set before the
        // first print call.
        fw::PubObj = &page;
        beam_si::Ww = 7.85f;
        // Row 0 is kept apart from the entered loads; its column 3 holds the beam length, which
        // comes back as the range of the self weight.
        fw::E_(0, 3) = 2000;
    }
    // Loads go to rows 1 and up, and Ei_MAX becomes their count. An empty list gives 0; rows
    // beyond the count are not cleared.
    static void enter(const std::vector<Load>& loads) {
        int i = 0;
        for (const Load& l : loads) {
            ++i;
            fw::E_(i, 0) = l.type;
            fw::E_(i, 1) = l.value;
            fw::E_(i, 2) = l.position;
            fw::E_(i, 3) = l.range;
        }
        fw::Ei_MAX = static_cast<int16_t>(i);
    }

    svc::ScopedHeadless services;
    pm::Page page{"LoadTablePage"};
};

TEST_F(LoadTable, WithoutLoadsPrintsTheSelfWeightAlone) {
    enter({});
    Print_Input_E_Ww(section_selection::kLoadTableNarrow);

    ASSERT_TRUE(page_queries::hasText(page, "自重 負荷"));
    EXPECT_FALSE(page_queries::hasTextContaining(page, "集中"));
    // 9.81 x 7.85 = 77.0085 N/m to three digits, over the whole beam from 0.
    EXPECT_FLOAT_EQ(fw::O_(1, 1), 77);
    EXPECT_FLOAT_EQ(fw::O_(1, 2), 0);
    EXPECT_FLOAT_EQ(fw::O_(1, 3), 2000);
    EXPECT_TRUE(page_queries::hasText(page, " 77 "));
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(LoadTable, GroupsPointDistributedMomentEachInEntryOrder) {
    // Types are deliberately mixed. After the self weight in row 1, entries 2 and 4 land in rows 2
    // and 3, entry 3 in row 4, and entries 1 and 5 in rows 5 and 6.
    enter({{3, 50, 100, 0}, {1, 1000, 200, 0}, {2, 300, 0, 500}, {1, 2000, 700, 0}, {3, -60, 900, 0}});
    Print_Input_E_Ww(section_selection::kLoadTableNarrow);

    // clang-format off
    const struct { const char* title; float value, position; } expected[] = {
        {"自重 負荷",  77,   0},
        {"集中 負荷",  1000, 200},
        {"集中 負荷",  2000, 700},
        {"分布 負荷",  300,  0},
        {"ﾓ-ﾒﾝﾄ負荷", 50,   100},
        {"ﾓ-ﾒﾝﾄ負荷", -60,  900},
    };
    // clang-format on
    std::vector<std::string> titles;
    // Keeps only texts with the word after some other text, so a text that begins with it is not
    // counted as a row title.
    for (const std::string& t : page_queries::texts(page))
        if (t.find("負荷") != std::string::npos && t.find("負荷") != 0) titles.push_back(t);
    // Stops here on a wrong count, since the loop below indexes six titles.
    ASSERT_EQ(titles.size(), 6u);
    for (int b = 1; b <= 6; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(titles[b - 1], expected[b - 1].title);
        EXPECT_FLOAT_EQ(fw::O_(b, 1), expected[b - 1].value);
        EXPECT_FLOAT_EQ(fw::O_(b, 2), expected[b - 1].position);
    }
    // Row 4 is the distributed load, the one entry with a range.
    EXPECT_FLOAT_EQ(fw::O_(4, 3), 500);
}

// The three pages' tables: unit under the length heads and the row colours.
TEST_F(LoadTable, StylesSetUnitsAndRowColours) {
    const pm::Colour red = fw::table_print::codeColour(1), blue = fw::table_print::codeColour(3);
    const pm::Colour black = fw::table_print::codeColour(0);
    // clang-format off
    const struct {
        section_selection::LoadTableStyle style;
        const char* unit;
        pm::Colour point, distributed, moment;
    } cases[] = {
        {section_selection::kLoadTableWide,              "  mm", black, red,   blue},
        {section_selection::kLoadTableNarrow,            "mm",   black, red,   blue},
        {section_selection::kLoadTableSelfWeightMarked,  "  mm", black, black, black},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Without clearing, texts of the earlier styles would add to the unit count; "  mm" occurs
        // in two of the cases.
        page.cls();
        // One load of each type puts all the titles on the page that the colour lookups need.
        enter({{1, 1000, 200, 0}, {2, 300, 0, 500}, {3, 50, 100, 0}});
        Print_Input_E_Ww(c.style);

        EXPECT_EQ(page_queries::textCount(page, c.unit), 2);
        const auto colourOf = [&](const char* title) { return page_queries::textNamed(page, title)->colour; };
        EXPECT_EQ(colourOf("自重 負荷"), red);
        EXPECT_EQ(colourOf("集中 負荷"), c.point);
        EXPECT_EQ(colourOf("分布 負荷"), c.distributed);
        EXPECT_EQ(colourOf("ﾓ-ﾒﾝﾄ負荷"), c.moment);
    }
}

TEST_F(LoadTable, ZeroUnitMassTellsTheUserAndPrintsNothing) {
    // Overrides the value from SetUp. A valid load is still entered, so the empty page shows that
    // loads are held back along with the self weight.
    beam_si::Ww = 0;
    enter({{1, 1000, 200, 0}});
    Print_Input_E_Ww(section_selection::kLoadTableWide);

    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "梁の単重 = 0 ");
    EXPECT_EQ(services->boxes[0].title, "Sub Print_Input_E_Ww");
    EXPECT_EQ(services->boxes[0].style, svc::kOkOnly);
    EXPECT_TRUE(page.displayList().empty());
}

TEST_F(LoadTable, RowsOfAnUnknownTypeAreLeftOut) {
    // The type 0 row sits between two valid ones, so the moment must close the gap and take row 3,
    // not row 4.
    enter({{1, 1000, 200, 0}, {0, 5, 300, 0}, {3, 50, 100, 0}});
    Print_Input_E_Ww(section_selection::kLoadTableWide);

    EXPECT_EQ(fw::O_Txt(3, 0), "ﾓ-ﾒﾝﾄ負荷");
    EXPECT_GT(fw::Row_Y(3), 0) << "self weight, point and moment printed";
    EXPECT_EQ(fw::Row_Y(4), 0) << "no fourth row";
    EXPECT_FALSE(page_queries::hasText(page, " 5"));
}

}  // namespace
}  // namespace load_table_test
