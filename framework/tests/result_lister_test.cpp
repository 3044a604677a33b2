// The result lister: R_ printed as a ruled table, and the bearing-template
// listing with its two header lines, bands, notes, header box and adopt
// buttons.
#include "fw/result_lister.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "main_window_support.h"

namespace {

using Kind = pm::Primitive::Kind;
namespace names = fw::names;

// Fixture for listings on the main window's page: the helpers fill the global tables that Print_R
// reads, and the queries look through the page's display list to see what was drawn. The tables
// are globals, so each test sets the counts and cells it depends on.
class ResultLister : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        page.setFontSize(10);
    }

    std::vector<std::string> texts() const { return page_queries::texts(page); }
    // Left ends of the horizontal lines at height y, in drawing order. Both ends must lie within
    // 1e-3 of y, so a slanted or vertical line that merely touches that height is not counted.
    std::vector<double> horizontalRulesAt(double y) const {
        std::vector<double> starts;
        for (const pm::Primitive& p : page.displayList())
            if (p.kind == Kind::Line && std::fabs(p.y1 - y) < 1e-3 && std::fabs(p.y2 - y) < 1e-3)
                starts.push_back(p.x1);
        return starts;
    }
    // Counts vertical lines spanning exactly yTop to yBottom. Min and max make the drawing
    // direction irrelevant, and both ends must match, so a longer divider running down through the
    // table body is left out.
    int verticalRulesFrom(double yTop, double yBottom) const {
        int n = 0;
        for (const pm::Primitive& p : page.displayList())
            if (p.kind == Kind::Line && p.x1 == p.x2 && std::fabs(std::min(p.y1, p.y2) - yTop) < 1e-3 &&
                std::fabs(std::max(p.y1, p.y2) - yBottom) < 1e-3)
                ++n;
        return n;
    }
    // Three result rows of two columns, a designation in R_Txt column 0.
    void fillResults() {
        // Row 2, for example, gets 20, 2.5 and "No2". The halves are exact in single precision, so
        // the printed texts carry no rounding noise.
        for (int i = 1; i <= 3; ++i) {
            fw::R_(i, 1) = static_cast<float>(10 * i);
            fw::R_(i, 2) = static_cast<float>(i) + .5f;
            fw::R_Txt(i, 0) = "No" + std::to_string(i);
        }
        setColumns();
    }
    // Print-table settings go with each printing: set them again before each.
    static void setColumns() {
        fw::Head_Txt(1, 0) = "No";
        fw::Head_Txt(1, 1) = "A";
        fw::Head_Txt(1, 2) = "B";
        fw::Col_Keta(0) = -1;
        fw::Col_Keta(2) = 1;
        for (int j = 0; j <= 2; ++j) fw::Col_Width(j) = 5;
    }
    // Template rows: a text and the value with its multiples.
    static void fillTemplateRows(int n) {
        for (int i = 1; i <= n; ++i) {
            fw::R_Txt(i, 1) = "Item" + std::to_string(i);
            // Column 2 holds the value i * .25 and columns 3 to 7 its double up to its sixfold.
            // Row 4 reads 1, 2, 3, 4, 5, 6; quarters are exact in single precision.
            for (int j = 2; j <= 7; ++j) fw::R_(i, j) = static_cast<float>(i) * static_cast<float>(j - 1) * .25f;
        }
    }
};

TEST_F(ResultLister, NothingToListSaysSoAndDrawsNothing) {
    // NaN needs its own case because it fails every ordered comparison: a plain "count <= 0" test
    // would let it pass as a usable count.
    const float nothing[] = {0, -3, std::numeric_limits<float>::quiet_NaN()};
    for (float count : nothing) {
        // Emptied for each count, so that the size of 1 below stands for this call alone.
        services->boxes.clear();
        fw::Ri_MAX = 0;
        fw::R_(0, 0) = count;
        EXPECT_FALSE(fw::Print_R({.columns = 2}));
        ASSERT_EQ(services->boxes.size(), 1u) << count;
        EXPECT_EQ(services->boxes[0].title, "Private Sub Print_R");
        // The prompt is the same for all three counts: it reads R_(0, 0) = 0 even when the cell
        // holds -3 or NaN.
        EXPECT_EQ(services->boxes[0].prompt, "ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0");
        EXPECT_TRUE(page.displayList().empty());
    }
}

TEST_F(ResultLister, ListsRiMaxRowsOrTheCountInR00) {
    fillResults();
    fw::R_(0, 0) = 3;
    // With Ri_MAX at 0 the count comes from R_(0, 0); the listing then stores it in Ri_MAX, as the
    // next check shows.
    fw::Ri_MAX = 0;
    ASSERT_TRUE(fw::Print_R({.columns = 2, .rowNumbers = true}));
    EXPECT_EQ(fw::Ri_MAX, 3);
    // Headings come first, then the cells row by row. Row numbers take the place of column 0, so
    // neither its heading "No" nor the designations appear. Positive numbers are printed with a
    // blank on either side.
    EXPECT_EQ(texts(), (std::vector<std::string>{"A", "B", " 1 ", " 10 ", " 1.5 ", " 2 ", " 20 ", " 2.5 ", " 3 ",
                                                 " 30 ", " 3.5 "}));
    // The listing also leaves its cells in O_ and O_Txt. Row 2's designation is there although
    // this call did not print the text column.
    EXPECT_FLOAT_EQ(fw::O_(3, 1), 30);
    EXPECT_EQ(fw::O_Txt(2, 0), "No2");

    // A set Ri_MAX wins over R_(0, 0); the text column and no row numbers.
    page.cls();
    fw::Ri_MAX = 2;
    setColumns();
    ASSERT_TRUE(fw::Print_R({.columns = 2, .textColumn = true}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"No", "A", "B", "No1", " 10 ", " 1.5 ", "No2", " 20 ", " 2.5 "}));
}

TEST_F(ResultLister, RulesAndHeaderBoxAsAsked) {
    // 12 rows: rules above rows 6 and 11 only, besides the table's own.
    for (int i = 1; i <= 12; ++i) fw::R_(i, 1) = static_cast<float>(i);
    fw::Ri_MAX = 12;
    fw::Head_Txt(1, 1) = "A";
    ASSERT_TRUE(fw::Print_R({.columns = 1, .rulesEveryFive = true}));
    std::vector<double> rules;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Line && p.y1 == p.y2) rules.push_back(p.y1);
    // Top, under the header, above rows 6 and 11, bottom.
    ASSERT_EQ(rules.size(), 5u);
    // The bounds below are in row pitches, not fixed coordinates, so they follow the table if its
    // row height changes.
    const double pitch = fw::Row_Y(2) - fw::Row_Y(1);
    EXPECT_GT(rules[2], fw::Row_Y(5)) << "the rule above row 6 lies between rows 5 and 6";
    EXPECT_LT(rules[2], fw::Row_Y(6) + pitch);
    EXPECT_GT(rules[3], fw::Row_Y(10));
    EXPECT_LT(rules[3], fw::Row_Y(11) + pitch);
    // Row_Space is shared by all tables, so an entry left at row 6 would still be set when the
    // next one is printed.
    EXPECT_EQ(fw::Row_Space(6), 0) << "row styles are cleared afterwards";

    page.cls();
    // The heading is set again because print-table settings last for one printing; Ri_MAX still
    // holds the 12 rows.
    fw::Head_Txt(1, 1) = "A";
    ASSERT_TRUE(fw::Print_R({.x0 = 20, .y0 = 30, .columns = 1, .headerBox = true}));
    EXPECT_EQ(horizontalRulesAt(25).size(), 1u) << "the box's top rule at y0 - 5";
    EXPECT_EQ(verticalRulesFrom(25, 30), 3) << "dividers at columns 0 and 1 and the right end";
}

TEST_F(ResultLister, BearingTemplateCountFromR00AndItsLayout) {
    fillTemplateRows(4);
    fw::Ri_MAX = 0;
    fw::R_(0, 0) = 4;
    // The arguments are x0 = 20, y0 = 90 and 0 for no adopt buttons. The positions checked below
    // all follow from these.
    ASSERT_TRUE(fw::Print_R(fw::bearingTemplateListing(20, 90, 0)));
    EXPECT_EQ(fw::Ri_MAX, 4) << "the count is kept";
    const std::string all = page_queries::textsJoined(page);
    // " 4 " is the fourfold value in row 4, 4 * 4 * .25, and " 1.5 " the sixfold value in row 1, 1
    // * 6 * .25. Finding both shows that the multiples are printed as well as the value.
    for (const char* t : {"計算値", "SI単位", "2 倍", "6 倍", "Item1", "Item4", " 4 ", " 1.5 "})
        EXPECT_NE(all.find(t), std::string::npos) << t;
    EXPECT_EQ(all.find("Item5"), std::string::npos);
    EXPECT_EQ(page_queries::textCount(page, "左側 ベアリング ,右側 ベアリング の文字 は Sample"), 1);
    EXPECT_EQ(page_queries::textCount(page, "左側 ベアリング      右側 ベアリング"), 1);
    // The notes: the first at x0 + 41 underlined, the second over column 2.
    const pm::Primitive* sample = page_queries::textNamed(page, "左側 ベアリング ,右側 ベアリング の文字 は Sample");
    ASSERT_NE(sample, nullptr);
    EXPECT_DOUBLE_EQ(sample->x1, 61);
    EXPECT_TRUE(sample->font.underline);
    const pm::Primitive* sides = page_queries::textNamed(page, "左側 ベアリング      右側 ベアリング");
    ASSERT_NE(sides, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(sides->x1), fw::Col_X(2) + .5f);
    EXPECT_FALSE(sides->font.underline);
    // The header box: its top rule from column 1 to the right end at y0 - 5,
    // dividers at columns 0, 2, 4 and the right end.
    const std::vector<double> top = horizontalRulesAt(85);
    // The rule sits at y = 85, which is y0 - 5. A single start point means it is drawn as one line
    // and not piece by piece for each column.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(top[0]), fw::Col_X(1));
    EXPECT_EQ(verticalRulesFrom(85, 90), 4);
    // Column bands: the text column, the value and double, the multiples.
    EXPECT_EQ(drawn(Kind::FilledBox).size(), 7u);
    EXPECT_FALSE(ctl(names::optUse, 1).visible()) << "Print_R(0) leaves the adopt buttons alone";
}

TEST_F(ResultLister, BearingTemplateAdoptButtonsBesideTheRows) {
    fillTemplateRows(12);
    fw::Ri_MAX = 12;
    // The last argument 1 asks for the adopt buttons. They stand left of the table: the label at
    // x0 - 8 = 12 and y0 + 5 = 95, the buttons at x0 - 6 = 14, each level with its row.
    ASSERT_TRUE(fw::Print_R(fw::bearingTemplateListing(20, 90, 1)));
    EXPECT_TRUE(ctl(names::lblUse).visible());
    EXPECT_DOUBLE_EQ(ctl(names::lblUse).left(), 12);
    EXPECT_DOUBLE_EQ(ctl(names::lblUse).top(), 95);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_TRUE(ctl(names::optUse, i).visible()) << i;
        EXPECT_DOUBLE_EQ(ctl(names::optUse, i).left(), 14) << i;
        EXPECT_FLOAT_EQ(static_cast<float>(ctl(names::optUse, i).top()), fw::Row_Y(i)) << i;
    }
    // Only as many buttons are shown as there are rows, so the one after row 12 stays hidden.
    EXPECT_FALSE(ctl(names::optUse, 13).visible());

    // Print_R(0) afterwards leaves them as they are.
    page.cls();
    // One button is hidden by hand to make the state mixed: a call that showed or hid all of them
    // would then fail one of the two checks at the end.
    ctl(names::optUse, 2).setVisible(false);
    fillTemplateRows(12);
    ASSERT_TRUE(fw::Print_R(fw::bearingTemplateListing(20, 90, 0)));
    EXPECT_TRUE(ctl(names::optUse, 1).visible());
    EXPECT_FALSE(ctl(names::optUse, 2).visible());
}

// Header line 1 and row 3 are printed black whatever colour they were given.
TEST_F(ResultLister, BearingTemplatePrintsRowThreeBlack) {
    fillTemplateRows(4);
    fw::Ri_MAX = 4;
    // Row 2 gets the same colour as row 3 for comparison: it keeps Color_N(1), while row 3 comes
    // out in Color_N(9).
    fw::Row_Color(2) = 1;
    fw::Row_Color(3) = 1;
    ASSERT_TRUE(fw::Print_R(fw::bearingTemplateListing(20, 90, 0)));
    for (const pm::Primitive& p : page.displayList()) {
        if (p.kind != Kind::Text) continue;
        if (p.text.find("Item2") != std::string::npos) {
            EXPECT_EQ(p.colour, fw::Color_N(1));
        }
        if (p.text.find("Item3") != std::string::npos) {
            EXPECT_EQ(p.colour, fw::Color_N(9));
        }
    }
}

TEST_F(ResultLister, ZeroCellsBlankOrShown) {
    fw::Ri_MAX = 2;
    // The other value is 5 and no row numbers are asked for, so a "0" on the page can only come
    // from this cell.
    fw::R_(1, 1) = 0;
    fw::R_(2, 1) = 5;
    for (const bool blank : {true, false}) {
        page.cls();
        setColumns();
        ASSERT_TRUE(fw::Print_R({.columns = 1, .zerosBlank = blank}));
        EXPECT_EQ(page_queries::hasTextContaining(page, "0"), !blank) << blank;
        EXPECT_TRUE(page_queries::hasTextContaining(page, "5"));
    }
}

}  // namespace
