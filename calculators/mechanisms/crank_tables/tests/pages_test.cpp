/*
 * Checks the sliding crank's list and graph pages by drawing them on a page held in memory. Crank
 * fills the global Slide_, listCrankTable or drawGraphPage draws from it, and page_queries reads
 * back the texts and lines. The fixture makes its page the current one and collects message boxes
 * instead of showing them. Because Slide_ is shared, each test that reads it runs Crank first. The
 * range test at the end needs neither page nor crank and uses a small table of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crank_tables/crank.h"
#include "crank_tables/graph_page.h"
#include "crank_tables/result_table.h"
#include "crank_tables/slider_pages.h"
#include "fw/page_design.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace pages_test {
namespace {

using namespace crank_tables;
using namespace crank_tables::slide;

class CrankPages : public ::testing::Test {
protected:
    void SetUp() override {
        page.load();
        fw::PubObj = &page;
    }
    // The global pointer outlives the fixture, so it is cleared before the page it points to is
    // destroyed.
    void TearDown() override { fw::PubObj = nullptr; }

    // Declared before the page, so the headless services exist while the page is built and are
    // still there when it is destroyed.
    svc::ScopedHeadless h;
    pm::Page page{"CrankPage", [](pm::Page& p) { fw::addFrameworkControls(p); }};
};

TEST_F(CrankPages, TableListsEveryFifteenDegrees) {
    ASSERT_TRUE(Crank(0, 1000, 1000, 2000, 2, 2.5f, .15f, .9f));
    // Crank leaves the number of filled rows, 361, in cell (0, 0).
    ASSERT_TRUE(listCrankTable(sliderListing(), Slide_(0, 0)));
    // One row in 15 from row 1 on: (361 - 1) / 15 + 1 = 25.
    EXPECT_EQ(printedRows(sliderListing(), 361), 25);
    EXPECT_EQ(fw::nInp_M, 11);
    for (int r = 1; r <= 25; ++r) {
        // Printed row 1 is table row 1, row 2 is row 16 (15 degrees) and row 25 is row 361 (360
        // degrees).
        const int k = 15 * r - 14;
        EXPECT_EQ(fw::O_(r, 1), 15 * (r - 1));
        // The first nine listed columns have the same numbers as in Slide_; the last two do not
        // and are compared by name.
        for (int j = 1; j <= 9; ++j) EXPECT_EQ(fw::O_(r, j), Slide_(k, j)) << r << " " << j;
        EXPECT_EQ(fw::O_(r, 10), Slide_(k, kTorque));
        EXPECT_EQ(fw::O_(r, 11), Slide_(k, kPower));
    }
    // The first and last rows stand at the start of the stroke, and their
    // zero displacement is printed.
    EXPECT_EQ(fw::O_(1, 2), 0);
    // A full turn may leave a rounding residue in the stroke, so only the printed text has to be
    // exactly 0.
    EXPECT_LT(fw::O_(25, 2), 1e-3);
    const std::vector<std::string> texts = page_queries::texts(page);
    // The unit of the last column is the last heading text before the rows, so the next two texts
    // are the angle and displacement of the first row. This relies on the order of drawing.
    const auto first = std::find(texts.begin(), texts.end(), "  kw");
    ASSERT_LT(first + 2, texts.end());
    EXPECT_EQ(first[1], "0");  // 0 degrees
    EXPECT_EQ(first[2], "0");
    const auto last = std::find(texts.begin(), texts.end(), " 360 ");
    ASSERT_LT(last + 1, texts.end());
    EXPECT_EQ(last[1], "0");
    // The group captions, 「ｺﾝﾛｯﾄﾞ」 inside its one column.
    for (const char* caption : {"ﾜ-ｸ", "ｺﾝﾛｯﾄﾞ", "ｸﾗﾝｸ負荷"}) EXPECT_TRUE(page_queries::hasText(page, caption)) << caption;
    const pm::Primitive* rod = page_queries::textNamed(page, "ｺﾝﾛｯﾄﾞ");
    ASSERT_NE(rod, nullptr);
    EXPECT_GT(rod->x1, fw::Col_X(7));
    EXPECT_LT(rod->x1 + pm::textWidth("ｺﾝﾛｯﾄﾞ", 10), fw::Col_X(8));
    // The heading box: its rule at y 65 over the whole table.
    EXPECT_EQ(page_queries::linesBetween(page, fw::Col_X(1), 65, fw::Col_X(12), 65, .01).size(), 1u);
    EXPECT_TRUE(h->boxes.empty());
}

TEST_F(CrankPages, RulesFollowTheQuarterTurns) {
    ASSERT_TRUE(Crank(0, 1000, 1000, 2000, 2, 2.5f, .15f, .9f));
    ASSERT_TRUE(listCrankTable(sliderListing(), 361));
    // Rules over the rows of 105, 195 and 285 degrees (rows 8, 14, 20),
    // nowhere else between rows.
    const float xl = fw::Col_X(1), xr = fw::Col_X(12);
    // Collects each printed row that has a full-width horizontal line between it and the row
    // before. Row_Y grows down the page, and the margin of 1 keeps out a line lying at the
    // previous row's own position.
    std::vector<int> ruled;
    for (int r = 2; r <= 25; ++r) {
        const float y = fw::Row_Y(r);
        for (const auto& l : page_queries::drawn(page, pm::Primitive::Kind::Line))
            if (l.y1 == l.y2 && l.y1 < y && l.y1 > fw::Row_Y(r - 1) + 1 && std::min(l.x1, l.x2) <= xl + .1 &&
                std::max(l.x1, l.x2) >= xr - .1) {
                ruled.push_back(r);
                // A row counts once, even if several lines qualify.
                break;
            }
    }
    EXPECT_EQ(ruled, (std::vector<int>{8, 14, 20}));
}

TEST_F(CrankPages, NothingToListSaysSo) {
    // NaN fails every ordered comparison, so a plain test for too few rows would let it through;
    // it is tried for that reason.
    for (float rows : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        // Boxes and drawing from the previous count would otherwise be taken for this one's.
        h->boxes.clear();
        page.cls();
        EXPECT_FALSE(listCrankTable(sliderListing(), rows));
        ASSERT_EQ(h->boxes.size(), 1u);
        EXPECT_EQ(h->boxes[0].prompt, "プリントする結果がありません");
        EXPECT_EQ(h->boxes[0].title, "Private Sub Print_R");
        // The refusal has to come before the heading is drawn, not just before the rows.
        EXPECT_TRUE(page.displayList().empty());
    }
}

// The pens of the curves of a graph, and the texts of its markers.
std::vector<float> pens(const Graph& g) {
    std::vector<float> out;
    for (const GraphCurve& c : g.curves) out.push_back(c.pen);
    return out;
}

TEST_F(CrankPages, TorqueGraphOfEachGuide) {
    struct Case {
        float direction;
        std::vector<int> columns;
        int totalRow;
        float totalAngle;
    };
    // An upright guide has the gravity curve and the steep position of the total label; a level
    // one has neither.
    const Case cases[] = {
        {90, {kTorque, kFrictionTorque, kGravityTorque, kAccTorque}, 140, 220},
        {0, {kTorque, kFrictionTorque, kAccTorque}, 70, 60},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Crank(c.direction, 1000, 1000, 1000, 4, 2.5f, .15f, .9f));
        const std::vector<Graph> graphs = sliderRodPage(c.direction);
        ASSERT_EQ(graphs.size(), 4u);
        // The torque graph is found by its place, third on the page.
        const Graph& torque = graphs[2];
        EXPECT_EQ(torque.title, "クランク 所要トルク (N*m)");
        std::vector<int> columns;
        for (const GraphCurve& curve : torque.curves) columns.push_back(curve.column);
        EXPECT_EQ(columns, c.columns) << c.direction;
        EXPECT_EQ(torque.curves.size(), torque.markers.size()) << c.direction;
        const GraphMarker& total = torque.markers[0];
        EXPECT_EQ(total.text, "合計");
        // The marker's row is checked through the angle stored there: row 140 must hold 139
        // degrees, row 70 must hold 69.
        EXPECT_EQ(Slide_(total.row, kAngle), c.totalRow - 1) << c.direction;
        EXPECT_EQ(total.angle, c.totalAngle) << c.direction;
        EXPECT_EQ(pens(torque).front(), kRed);

        // Without this the gravity label of the upright case would still be on the page when the
        // level case checks that it is absent.
        page.cls();
        drawGraphPage(Slide_, 361, graphs);
        for (const GraphMarker& m : torque.markers) EXPECT_TRUE(page_queries::hasTextContaining(page, m.text));
        EXPECT_EQ(page_queries::hasTextContaining(page, "ワ－ク質量"), c.direction != 0);
        EXPECT_TRUE(page_queries::hasTextContaining(page, "所要動力 (kw)"));
    }
}

TEST_F(CrankPages, WorkPageGraphsTheWork) {
    ASSERT_TRUE(Crank(0, 1000, 1000, 2000, 2, 2.5f, .15f, .9f));
    const std::vector<Graph> graphs = sliderWorkPage();
    drawGraphPage(Slide_, 361, graphs);
    for (const char* title :
         {"ストロ－ク", "ワ－ク 速度 (m/sec)", "ワ－ク 加速度 (m/sec^2)", "ワ－ク所要力 (N)", "加速力", "所要力"})
        EXPECT_TRUE(page_queries::hasTextContaining(page, title)) << title;
    // Each curve is 360 segments from 0 to 360 degrees.
    const auto lines = page_queries::drawn(page, pm::Primitive::Kind::Line);
    // Five curves are drawn, one each for stroke, speed and acceleration and two for the forces,
    // giving at least 1800 lines; frames and scales may add more.
    EXPECT_GE(lines.size(), 5u * 360u);
    EXPECT_TRUE(h->boxes.empty());
}

// The margin is 5 % of the largest value's magnitude, always added upward: 10 gives 10.5 and -10
// gives -9.5. Multiplying by 1.05 would put the top at -10.5, below the largest value. A largest
// value of 0 gets no margin.
TEST(CrankGraphRange, TopLiesFivePercentAboveTheLargestValue) {
    fw::Table2<float> t("t", 3, 2);
    struct Case {
        float a, b, c, least, top;
    };
    // clang-format off
    const Case cases[] = {
        {  1,   5,  10,   1,  10.5f},
        {-30, -20, -10, -30,  -9.5f},  // a negative largest value stays inside
        {-10,   0,  -4, -10,   0},
    };
    // clang-format on
    for (const Case& c : cases) {
        t(1, 2) = c.a;
        t(2, 2) = c.b;
        t(3, 2) = c.c;
        const GraphRange r = graphRange(t, 3, Graph{.rangeColumns = {2}});
        EXPECT_EQ(r.least, c.least);
        EXPECT_FLOAT_EQ(r.top, c.top);
    }
}

}  // namespace
}  // namespace pages_test
