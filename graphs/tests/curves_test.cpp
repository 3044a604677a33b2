/*
 * Checks the curve routines for linear, semi-log and log-log axes: the page places of their lines,
 * dots and circles, and the messages with which they refuse bad input. The fixture sets the
 * mapping globals itself instead of drawing axes, so expected coordinates are plain arithmetic.
 * The tests pass values directly or fill the tables V_, O_ or E_, call a routine and read the
 * display list back; a refusal shows as a message box followed by ProgramEnded.
 */
#include "graphs/curves.h"

#include <functional>
#include <string>

#include "fw/tables.h"
#include "graph_test_support.h"
#include "graphs/markers.h"

namespace {

using Kind = pm::Primitive::Kind;

// A mapping set by hand: linear x = 10 + 2 X, y = 100 - Y; logarithmic
// x = 20 + 50 log X, y = 150 - 50 log Y.
class CurvesTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        page.show();
        graphs::Gx0 = 10, graphs::Gkx = 2, graphs::Gy0 = 100, graphs::Gky = -1;
    }
    // Gkx and Gky keep their values from SetUp, which the semi-log segment below relies on.
    void logMapping() {
        graphs::Gx0 = 20, graphs::Gy0 = 150;
        graphs::GkLx = 50, graphs::GLx0 = 0, graphs::GkLy = -50, graphs::GLy0 = 0;
    }
    // Row 0 holds the count of a column. Four rows are written whatever the count, so a smaller
    // count shows that the routine stops there.
    void fillV(int rows) {
        fw::V_(0, 1) = 3;  // not read: the count of the Y column counts
        fw::V_(0, 2) = static_cast<float>(rows);
        for (int i = 1; i <= 4; ++i) {
            fw::V_(i, 1) = static_cast<float>(10 * i);
            fw::V_(i, 2) = static_cast<float>(i * i);
        }
    }
};

TEST_F(CurvesTest, PolylineThroughAColumnPair) {
    fillV(4);
    graphs::Grid_D_Line_V(.9001f, 1, 2);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // Segment 0 runs from row 1 at (30, 99) to row 2 at (50, 96).
        const int i = k + 1;
        EXPECT_MM(lines[k].x1, 10 + 2 * 10.0 * i);
        EXPECT_MM(lines[k].y1, 100 - i * i);
        EXPECT_MM(lines[k].x2, 10 + 2 * 10.0 * (i + 1));
        EXPECT_MM(lines[k].y2, 100 - (i + 1) * (i + 1));
        EXPECT_EQ(lines[k].colour, pm::rgb(255, 0, 0));
        EXPECT_EQ(lines[k].width, 1);
    }
    const auto dots = drawn(Kind::Point);
    ASSERT_EQ(dots.size(), 1u);
    // Row 4 is (40, 16): x = 10 + 80, y = 100 - 16.
    EXPECT_MM(dots[0].x1, 90);
    EXPECT_MM(dots[0].y1, 84);
    // The pen is back at Pen_Set 0.
    EXPECT_EQ(fw::gRed, 0);
    EXPECT_EQ(page.foreColor(), pm::kBlack);
}

TEST_F(CurvesTest, CountOfOneGivesADot) {
    fillV(1);
    graphs::Grid_D_Line_V(.9001f, 1, 2);
    // One point has no neighbour to join; its X of 10 puts the dot at x = 10 + 20.
    EXPECT_TRUE(drawn(Kind::Line).empty());
    ASSERT_EQ(drawn(Kind::Point).size(), 1u);
    EXPECT_MM(drawn(Kind::Point)[0].x1, 30);
}

TEST_F(CurvesTest, SegmentsOfEachAxisKind) {
    graphs::Grid_D_Line(0, 1, 2, 3, 4);
    logMapping();
    graphs::Grid_DL_Line(0, 1, 10, 3, 100);
    graphs::Grid_LL_Line(0, 10, 10, 100, 1000);
    const auto lines = drawn(Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // (3, 4) maps to 10 + 6 and 100 - 4.
    EXPECT_MM(lines[0].x2, 16);
    EXPECT_MM(lines[0].y2, 96);
    EXPECT_MM(lines[1].x1, 20 + 2 * 1);  // linear X still by Gkx
    // Y 10 lies one decade up from 150, Y 100 two.
    EXPECT_MM(lines[1].y1, 100);
    EXPECT_MM(lines[1].y2, 50);
    EXPECT_MM(lines[2].x1, 70);
    EXPECT_MM(lines[2].x2, 120);
    // Y 1000 lies three decades up: 150 - 150 = 0.
    EXPECT_MM(lines[2].y2, 0);
}

TEST_F(CurvesTest, OSeriesAndItsSingleRowMarker) {
    for (int i = 1; i <= 6; ++i) {
        fw::O_(i, 0) = static_cast<float>(i);
        fw::O_(i, 2) = static_cast<float>(2 * i);
    }
    // Rows 2 to 4 make two segments; equal first and last rows, as below, give a circle instead.
    graphs::Grid_D_Line_O(.009f, 2, 2, 4);
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
    graphs::Grid_D_Line_O(.009f, 2, 5, 5);
    auto circles = drawn(Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // Row 5 is (5, 10), so x = 10 + 10 and y = 100 - 10.
    EXPECT_MM(circles[0].x1, 20);
    EXPECT_MM(circles[0].y1, 90);
    EXPECT_MM(circles[0].radius, 5);  // Ko 0 taken as 1
    EXPECT_FLOAT_EQ(drawing::Ko, 1);
    drawing::Ko = 2;
    graphs::Grid_D_Line_O(.009f, 2, 5, 5);
    // On linear axes the radius is 5 / Ko.
    EXPECT_MM(drawn(Kind::Circle).back().radius, 2.5);
    logMapping();
    graphs::Grid_LL_Line_O(.009f, 2, 1, 1);
    // The log-log routine is expected to give 5 although Ko was set to 2 above.
    EXPECT_MM(drawn(Kind::Circle).back().radius, 5);
}

// While Ei_MAX is 0 every call reads the count of E_ anew.
TEST_F(CurvesTest, ECountIsReadAtEveryCall) {
    for (int i = 1; i <= 9; ++i) {
        fw::E_(i, 1) = static_cast<float>(i);
        fw::E_(i, 2) = static_cast<float>(i);
    }
    fw::E_(0, 0) = 7;
    graphs::Grid_D_Line_E(0);
    // n points give n - 1 lines: a count of 7 gives 6.
    EXPECT_EQ(drawn(Kind::Line).size(), 6u);
    EXPECT_EQ(fw::Ei_MAX, 0);
    page.cls();
    fw::E_(0, 0) = 9;
    graphs::Grid_D_Line_E(0);
    EXPECT_EQ(drawn(Kind::Line).size(), 8u);
    page.cls();
    // A non-zero Ei_MAX takes precedence over the 9 in E_(0, 0): three points, two lines.
    fw::Ei_MAX = 3;
    graphs::Grid_D_Line_E(0);
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
    logMapping();
    page.cls();
    graphs::Grid_LL_Line_E(0);
    EXPECT_EQ(drawn(Kind::Line).size(), 2u);
}

// Every refusal: its message, the program ends, nothing is drawn.
TEST_F(CurvesTest, Refusals) {
    struct Case {
        const char* what;
        std::function<void()> call;
        // Title and text joined by |, the form boxes() returns.
        const char* box;
    };
    // clang-format off
    const Case cases[] = {
        {"V count 0", [] { graphs::Grid_D_Line_V(0, 1, 2); }, "Sub Grid_D_Line_V|V_(0, jy) = 0 です"},
        {"D count 0", [] { graphs::Grid_D_Line_D(0, 1, 2); }, "Sub Grid_D_Line_D|D_(0, jy) = 0 です"},
        {"DL V count 0", [] { graphs::Grid_DL_Line_V(0, 1, 2); }, "Sub Grid_DL_Line_V|V_(0, jy) = 0 です"},
        {"LL V count 0", [] { graphs::Grid_LL_Line_V(0, 1, 2); },
         "Sub Grid_LL_Line_V|V_(0, jy) = 0 です    V_(0, jy) に iEND"},
        {"LL D count 0", [] { graphs::Grid_LL_Line_D(0, 1, 2); }, "Sub Grid_LL_Line_D|iEND = D_(0, jy) = 0 です"},
        {"negative count",
         [] {
             // A count below 0 is refused like 0, with the same text.
             fw::V_(0, 2) = -2;
             graphs::Grid_D_Line_V(0, 1, 2);
         },
         "Sub Grid_D_Line_V|V_(0, jy) = 0 です"},
        {"O jy 0", [] { graphs::Grid_D_Line_O(0, 0, 1, 3); }, "Sub Grid_D_Line_O|Jy = 0 です    J = 0 は Jx です"},
        {"DL O one row",
         [] {
             // Row 5 holds a positive Y, yet the semi-log routine refuses a single row, where the
             // linear and log-log ones draw a circle.
             fw::O_(5, 2) = 1;
             graphs::Grid_DL_Line_O(0, 2, 5, 5);
         },
         "Sub Grid_DL_Line_O|O_(i, jy) に 数値 が ない"},
        {"DL O row 0",
         [] {
             fw::O_(0, 2) = 1;
             fw::O_(1, 2) = 1;
             graphs::Grid_DL_Line_O(0, 2, 0, 1);
         },
         "Sub Grid_DL_Line_O|i = 200 でも O_(i, jy) に 数値 が ない"},
        {"DL O Y 0", [] { graphs::Grid_DL_Line_O(0, 2, 1, 3); }, "Sub Grid_DL_Line_O|O_(i, Jy) <= 0"},
        {"E empty", [] { graphs::Grid_D_Line_E(0); }, "Sub Grid_D_Line_E|Ei_MAX も E_(0, 0) = 0 です"},
        {"LL E empty", [] { graphs::Grid_LL_Line_E(0); }, "Sub Grid_LL_Line_E|Ei_MAX も E_(0, 0) 0 です"},
        {"DL Y1", [] { graphs::Grid_DL_Line(0, 1, -2, 3, 4); }, "Sub Grid_DL_Line|Y1 <= 0   Y1 = -2"},
        {"DL Y2", [] { graphs::Grid_DL_Line(0, 1, 2, 3, 0); }, "Sub Grid_DL_Line|Y2 <= 0   Y2 = 0"},
        {"LL X2", [] { graphs::Grid_LL_Line(0, 1, 2, -.5f, 4); }, "Sub Grid_LL_Line|X2 <= 0   X2 = -.5"},
        {"DL V Y",
         [] {
             fw::V_(0, 2) = 2;
             fw::V_(1, 2) = 1;
             // Row 1 is valid, so the message has to name row 2.
             fw::V_(2, 2) = -3;
             graphs::Grid_DL_Line_V(0, 1, 2);
         },
         "Sub Grid_DL_Line_V|i = 2\r\rV_(i, Jy) = -3\r\rV_(i, jy) = -3"},
        {"LL O",
         [] {
             fw::O_(1, 0) = 1;
             fw::O_(1, 2) = 1;
             // Here X is the bad value and Y is valid: the log-log routine checks both.
             fw::O_(2, 0) = 0;
             fw::O_(2, 2) = 5;
             graphs::Grid_LL_Line_O(0, 2, 1, 2);
         },
         "Sub Grid_LL_Line_O|i = 2\r\rO_(i, 0) = 0\r\rO_(i, jy) = 5"},
        {"LL E",
         [] {
             fw::E_(0, 0) = 5;
             for (int i = 1; i <= 5; ++i) fw::E_(i, 1) = fw::E_(i, 2) = 1;
             // In row 4 just Y is bad; the message still shows X = 3 beside it.
             fw::E_(4, 1) = 3;
             fw::E_(4, 2) = 0;
             graphs::Grid_LL_Line_E(0);
         },
         "Sub Grid_LL_Line_E|i = 4\r\rE_(i, 1) = 3\r\rE_(i, 2) = 0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The cases share global tables: cells left by one could change the refusal of the next.
        fw::resetTables();
        fw::Ei_MAX = 0;
        services->boxes.clear();
        logMapping();
        EXPECT_THROW(c.call(), svc::ProgramEnded) << c.what;
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box}) << c.what;
        // The refusals come before any drawing, so the page stays empty.
        EXPECT_TRUE(page.displayList().empty()) << c.what;
    }
}

// A log-log curve through a non-positive X ends the program through Lgt,
// before anything is drawn.
TEST_F(CurvesTest, LogOfANonPositiveXDrawsNothing) {
    logMapping();
    fw::V_(0, 2) = 2;
    fw::V_(1, 1) = 1, fw::V_(1, 2) = 1;
    // Y is positive in both rows, so a check of Y lets them through and Lgt meets X = 0 while the
    // points are being mapped.
    fw::V_(2, 1) = 0, fw::V_(2, 2) = 1;
    EXPECT_THROW(graphs::Grid_LL_Line_V(0, 1, 2), svc::ProgramEnded);
    EXPECT_TRUE(page.displayList().empty());
}

}  // namespace
