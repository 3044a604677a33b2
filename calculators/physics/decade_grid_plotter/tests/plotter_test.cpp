// The sized log-log plotter, driven as a user drives its window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "decade_grid_plotter.h"
#include "fw/input_row_guide.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace decade_grid_plotter;

// Types into the window's own boxes and clicks its buttons, then reads the outcome from the
// framework's shared state: fw::E_ holds the points, fw::Ei_MAX their count and fw::nCALC the
// graphs drawn.
class PlotterTest : public WindowFixture {
protected:
    PlotterTest() : WindowFixture(Form1) {}

    // Captions and the four extents typed, each with its default.
    void fillHeader() {
        // An empty entry takes the default. The captions come before the extents, and the extents
        // before the first point.
        enter("txtM", 1, "");
        enter("txtM", 2, "");
        rows({"", "", "", ""});
    }
    // X goes in before Y; the pair becomes a row only when both are accepted.
    void point(const std::string& x, const std::string& y) {
        enter("txtInp_E", 1, x);
        enter("txtInp_E", 2, y);
    }
    std::vector<float> column(int j) {
        std::vector<float> v;
        // Rows count from 1, and rows past Ei_MAX are not read, as they may hold old values.
        for (int i = 1; i <= fw::Ei_MAX; ++i) v.push_back(fw::E_(i, j));
        return v;
    }
};

TEST(Extents, ClampedIntoTheirRangesAndTheMaximaAboveTheMinima) {
    struct Case {
        int box;
        float typed, xmin, ymin;
        float kept;
        const char* refusal;
    };
    // Boxes 1 to 4 are Xmin, Xmax, Ymin and Ymax. The cases show Xmin kept within 55 to 180, Ymin
    // within 0 to 130, Xmax at most 210 and Ymax at most 160. A maximum equal to its minimum is
    // refused like a smaller one.
    for (const Case c : {
             Case{1, 40, 0, 0, 55, ""},
             Case{1, 190, 0, 0, 180, ""},
             Case{1, 70, 0, 0, 70, ""},
             Case{2, 250, 60, 0, 210, ""},
             Case{2, 60, 60, 0, 60, "Xmin <= Xmax"},
             Case{2, 50, 60, 0, 50, "Xmin <= Xmax"},
             Case{3, -5, 0, 0, 0, ""},
             Case{3, 140, 0, 0, 130, ""},
             Case{4, 200, 0, 0, 160, ""},
             Case{4, 30, 0, 30, 30, "Ymin <= Ymax"},
         }) {
        // A refused maximum still comes back as typed: 50 against an Xmin of 60 gives the value 50
        // along with the refusal text.
        const ExtentResult r = applyExtent(c.box, c.typed, c.xmin, c.ymin);
        EXPECT_EQ(r.value, c.kept) << c.box << " " << c.typed;
        EXPECT_EQ(r.refusal, c.refusal) << c.box << " " << c.typed;
    }
}

TEST_F(PlotterTest, TypedExtentsAreClampedInTheirBoxes) {
    enter("txtM", 1, "");
    enter("txtM", 2, "");
    EXPECT_EQ(ctl("txtM", 1).text(), " X ");
    EXPECT_EQ(ctl("txtM", 2).text(), " Y ");
    // Each value lies outside its limit, so each box must show the limit and not what was typed.
    rows({"40", "250", "-5", "200"});
    for (const auto& [i, text] : {std::pair{1, "55"}, std::pair{2, "210"}, std::pair{3, "0"}, std::pair{4, "160"}})
        EXPECT_EQ(fw::trimSpaces(ctl("txtInp", i).text()), text) << i;
    // After the fourth extent the focus goes on to the X box of the first point.
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
}

TEST_F(PlotterTest, TitlesUpToTheBoxWidthAreTakenLongerOnesRefused) {
    struct Case {
        const char* title;
        // True up to 15 cells: "温度 (K) 123456" takes 4 + 1 + 3 + 1 + 6 = 15, and one more digit
        // makes it too long.
        bool taken;
    };
    // 15 and 16 half-width cells; a full-width character takes two.
    for (const Case c : {Case{"温度 (K) 123456", true}, Case{"抵抗 (ohm) 1234", true}, Case{"ＡＢＣＤＥＦＧ1", true},
                         Case{"温度 (K) 1234567", false}, Case{"ＡＢＣＤＥＦＧＨ", false},
                         Case{"温度 (K) の 長い 見出し 12345678", false}}) {
        for (int i = 1; i <= 2; ++i) {
            // Emptied before each entry, so that the count of prompts below belongs to this title
            // alone.
            services().boxes.clear();
            enter("txtM", i, c.title);
            pm::Control& box = ctl("txtM", i);
            // A refused title stays in its box too, where the user can shorten it.
            EXPECT_EQ(box.text(), c.title);
            // What the box takes, it shows whole (borders and margins 3 px a side).
            if (c.taken) {
                // 25.4 / 96 is the millimetres in a pixel at 96 to the inch, so the two sides add
                // about 1.6 mm to the text.
                EXPECT_LE(pm::textWidth(c.title, box.font().size) + 6 * 25.4 / 96, box.width()) << c.title;
            }
            EXPECT_EQ(prompts().size(), c.taken ? 0u : 1u) << c.title;
            EXPECT_EQ(focus() == &box, !c.taken) << c.title << " " << i;
        }
    }
    // The prompt left over is from the last title in box 2, so its text must speak of the Y
    // direction.
    ASSERT_EQ(prompts().size(), 1u);
    // rfind with position 0 tests for a beginning only; whatever follows in the message is left
    // open.
    EXPECT_EQ(prompts()[0].rfind("Y方向 の文字 は 半角 15 文字 (全角 7 文字) まで です", 0), 0u) << prompts()[0];
}

TEST_F(PlotterTest, AnXmaxNotAboveXminIsRefused) {
    enter("txtM", 1, "a");
    enter("txtM", 2, "b");
    row(1, "100");
    services().boxes.clear();
    // Equal to Xmin and within the limits of its own box, so only the comparison with Xmin can
    // refuse it.
    row(2, "100");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].rfind("Xmin <= Xmax", 0), 0u) << prompts()[0];
    EXPECT_EQ(focus(), &ctl("txtInp", 2));
    // A valid Xmax lets the entry go on to the Y extents, where 40 against a Ymin of 50 must fail
    // in the same way.
    row(2, "150");
    row(3, "50");
    services().boxes.clear();
    row(4, "40");
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(prompts()[0].rfind("Ymin <= Ymax", 0), 0u) << prompts()[0];
}

TEST_F(PlotterTest, PointsAreListedAndJoinedInAscendingXWithTiesInEntryOrder) {
    fillHeader();
    point("30", "3");
    point("10", "1");
    point("20", "5");
    point("20", "2");
    // Checked before the calculation: the rows are already sorted as they are entered. The two
    // points at 20 keep Y = 5 before Y = 2, the order they were typed in.
    EXPECT_EQ(column(1), (std::vector<float>{10, 20, 20, 30}));
    EXPECT_EQ(column(2), (std::vector<float>{1, 5, 2, 3}));
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(ctl("cmdAdd").visible());
    // After a graph the add button takes the place of the calculate button.
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

TEST_F(PlotterTest, BadPointsAreRefusedAndNothingIsAdded) {
    fillHeader();
    // Zero, a negative value, one below 1E-05, one too large for single precision and one above
    // 1E+08. Y is valid each time, so the refusal can only come from X.
    for (const char* bad : {"0", "-3", "0.000001", "1e999", "1.5e8"}) {
        services().boxes.clear();
        point(bad, "5");
        EXPECT_EQ(fw::Ei_MAX, 0) << bad;
        EXPECT_FALSE(services().boxes.empty()) << bad;
    }
    // A value above 100 is asked about; Cancel keeps it out.
    services().answers.push_back(svc::kAnswerCancel);
    // The answer must be queued before this entry, since the question comes up while the value is
    // being taken.
    enter("txtInp_E", 1, "150");
    EXPECT_EQ(ctl("txtInp_E", 1).text(), "");
    // Y alone must not make a row after X was emptied.
    enter("txtInp_E", 2, "5");
    EXPECT_EQ(fw::Ei_MAX, 0);
}

// Points from 1E-05 to 1E+08, the widest the entry takes: the decade grid
// reaches both ends on both axes, every marker inside it; the list shows
// the small values with their digits, none as 0.
TEST_F(PlotterTest, TheGridCoversEveryValueTheEntryTakes) {
    fillHeader();
    // The same text goes in as X and as Y, so each value must appear twice in the list.
    for (const char* v : {"0.00001", "0.0281", "0.0518", "1e8"}) point(v, v);
    ASSERT_EQ(fw::Ei_MAX, 4);
    for (const char* shown : {"   1E-05", "   .0281", "   .0518", "   1E+08"})
        EXPECT_EQ(page_queries::textCount(Form1, shown), 2) << shown;
    EXPECT_EQ(page_queries::textCount(Form1, "0"), 0);
    services().boxes.clear();
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(services().boxes.empty()) << testing::PrintToString(prompts());
    const auto markers = page_queries::drawn(Form1, pm::Primitive::Kind::Circle);
    ASSERT_EQ(markers.size(), 4u);
    for (const pm::Primitive& m : markers) {
        // The 0.01 allows for rounding at the ends. On the page y grows downwards, so Gy0, the
        // lower end of the axis, is the larger number.
        EXPECT_GE(m.x1, graphs::Gx0 - 0.01) << m.x1;
        EXPECT_LE(m.x1, graphs::Gx1 + 0.01) << m.x1;
        EXPECT_LE(m.y1, graphs::Gy0 + 0.01) << m.y1;
        EXPECT_GE(m.y1, graphs::Gy1 - 0.01) << m.y1;
    }
}

TEST_F(PlotterTest, GuidanceModeEntersTheNthPairAsElevenAndTwentyTwoTimesN) {
    fillHeader();
    menu(0);
    ASSERT_EQ(fw::AN_Mode, -1);
    // Empty entries are filled in by guidance mode: the second pair becomes 11 * 2 = 22 and 22 * 2
    // = 44.
    for (int n = 1; n <= 3; ++n) point("", "");
    EXPECT_EQ(column(1), (std::vector<float>{11, 22, 33}));
    EXPECT_EQ(column(2), (std::vector<float>{22, 44, 66}));
}

TEST_F(PlotterTest, ADegenerateGraphGetsAMessageInsteadOfAxes) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> points;
        const char* starts;
    };
    // A single point has no spread either way and gets the X message. Two points with equal X get
    // it too, and two with equal Y get the Y message.
    for (const Case& c : {Case{{{"10", "1"}}, "X の 値"}, Case{{{"10", "1"}, {"10", "2"}}, "X の 値"},
                          Case{{{"10", "3"}, {"20", "3"}}, "Y の 値"}}) {
        // Clears the previous case's points, which would otherwise give the next one a spread.
        menu(1);
        fillHeader();
        for (const auto& [x, y] : c.points) point(x, y);
        services().boxes.clear();
        click("cmdCalc");
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0].rfind(c.starts, 0), 0u) << prompts()[0];
        // A refused graph is not counted as drawn.
        EXPECT_EQ(fw::nCALC, 0);
    }
}

// The region must hold the axes' room for labels and titles (17 mm across,
// 20 mm up) and the points' decades with their labels clear of each other:
// 1 to 1E+08 is 8 decades each way. An X label of n digits starts n / 2 +
// 2 mm left of its line, one blank cell before its digits: "100000" ends
// 7 cells - 5 mm right of its line, "1000000" starts 5.5 mm - 1 cell left
// of its own, so a decade 0.3 mm clear of both is 6 cells (of 8 points,
// 8.47 mm) + 0.8 mm wide; it is as high as one and a half labels. A region
// of 55-80 x 0-20 drew a graph 0 mm high with "1E+07" over "1E+08"; at the
// least size the graph is drawn.
TEST_F(PlotterTest, ARegionTooSmallForTheAxesGetsAMessage) {
    // Half the height of an 8 point character in mm: 8 / 72 * 25.4 / 2 = 1.41.
    const double cell = 8 / 72.0 * 25.4 / 2;
    // 6 * 1.41 + 0.8 = 9.27 mm a decade, so 17 + 8 * 9.27 = 91.1, rounded up to 92 mm.
    const int leastWidth = static_cast<int>(std::ceil(17 + 8 * (6 * cell + 0.8)));
    const int leastHeight = static_cast<int>(std::ceil(20 + 8 * 1.5 * pm::textHeight(8)));
    const std::string least = "画面 の 幅 は " + std::to_string(leastWidth) + " mm 以上、高さ は " +
                              std::to_string(leastHeight) + " mm 以上 必要です\r\r";
    struct Case {
        std::vector<std::string> region;
        std::vector<std::pair<std::string, std::string>> points;
        std::string refusal;  // empty: drawn
    };
    // A region far too small, one short by 1 mm in height alone, and one of exactly the least
    // size, which must be drawn.
    const Case cases[] = {
        {{"55", "80", "0", "20"}, {{"1", "1"}, {"1e8", "1e8"}}, least + "幅 = 25 mm   高さ = 20 mm"},
        {{"55", std::to_string(55 + leastWidth), "0", std::to_string(leastHeight - 1)},
         {{"1", "1"}, {"1e8", "1e8"}},
         least + "幅 = " + std::to_string(leastWidth) + " mm   高さ = " + std::to_string(leastHeight - 1) + " mm"},
        {{"55", std::to_string(55 + leastWidth), "0", std::to_string(leastHeight)}, {{"1", "1"}, {"1e8", "1e8"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region[0] + "-" + c.region[1] + " x " + c.region[2] + "-" + c.region[3]);
        menu(1);
        enter("txtM", 1, "a");
        enter("txtM", 2, "b");
        rows(c.region);
        for (const auto& [x, y] : c.points) point(x, y);
        services().boxes.clear();
        // Read just before the click, so that the checks below are about this graph alone.
        const int before = fw::nCALC;
        click("cmdCalc");
        if (c.refusal.empty()) {
            EXPECT_TRUE(prompts().empty()) << testing::PrintToString(prompts());
            EXPECT_EQ(fw::nCALC, before + 1);
            continue;
        }
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], c.refusal);
        EXPECT_EQ(fw::nCALC, before);
    }
}

TEST_F(PlotterTest, SamplesFollowTheirRules) {
    struct Case {
        int entry;
        float firstX, step;
        int count;
        // The curve without its random part, the lowest y before rounding; `spread` is the most
        // that chance adds.
        double (*curve)(double);
        double spread;
    };
    for (const Case& c : {Case{2, 5, 4, 12, [](double x) { return std::pow(x, 1.5); }, 10},
                          Case{3, 2, 4, 13, [](double x) { return 341 * std::pow(x, -.8); }, 4}}) {
        menu(c.entry);
        ASSERT_EQ(fw::Ei_MAX, c.count);
        for (int i = 1; i <= c.count; ++i) {
            const float x = fw::E_(i, 1), y = fw::E_(i, 2);
            EXPECT_EQ(x, c.firstX + c.step * (i - 1));
            // Rounding a second time must change nothing.
            EXPECT_EQ(y, fw::Pround_Sig(y, 2)) << "two significant digits";
            const double low = c.curve(x), high = low + c.spread;
            // The bounds are rounded as y was: at x = 5 the curve gives 11.18, and a y of 11 is
            // still right.
            EXPECT_GE(y, fw::Pround_Sig(low, 2)) << x;
            EXPECT_LE(y, fw::Pround_Sig(high, 2)) << x;
        }
        // Holds for the second sample as well, so the count starts again with each sample, which
        // draws once.
        EXPECT_EQ(fw::nCALC, 1);
        EXPECT_NEAR(penCode(), .9002f, 1e-6);
    }
}

TEST_F(PlotterTest, DeletingRedrawsAndTheLastDeletionReturnsToEntry) {
    menu(2);
    const std::vector<float> before = column(1);
    // Cuts row 2, the point at x = 9. Rows count from 1, hence begin() + 1 below.
    click("optCut", 2);
    EXPECT_EQ(fw::Ei_MAX, 11);
    std::vector<float> expected = before;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(column(1), expected);
    // One graph from the sample and one from the deletion, without a click on calculate.
    EXPECT_EQ(fw::nCALC, 2) << "drawn again at once";
    while (fw::Ei_MAX > 0) click("optCut", 1);
    // With no point left there is nothing to draw or cut, so the entry boxes come back and the cut
    // label goes.
    EXPECT_TRUE(ctl("fraInp_E").visible());
    EXPECT_FALSE(ctl("lblCut").visible());
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
}

TEST_F(PlotterTest, AColourChosenAfterAGraphRedrawsIt) {
    menu(2);
    // The sample has already drawn once in its own colour, so the choice must bring the count to
    // 2.
    click("optColor", 3);
    EXPECT_NEAR(penCode(), .0092f, 1e-6);
    EXPECT_EQ(fw::nCALC, 2);
}

TEST_F(PlotterTest, PrintingWithAPairNotYetDrawnGetsTheMessage) {
    menu(2);
    click("cmdAdd");
    // This pair is in the table but not in the graph, so a print now would show the graph without
    // it.
    point("60", "60");
    services().boxes.clear();
    menu(5);
    EXPECT_EQ(prompts(), std::vector<std::string>{"計算が実行されていません\r\r計算を実行してから、印刷して下さい"});
    EXPECT_TRUE(services().printed.empty());
    // Drawing the new pair lifts the block, and the same menu entry then prints one page.
    click("cmdCalc");
    menu(5);
    EXPECT_EQ(services().printed.size(), 1u);
}

TEST_F(PlotterTest, DrawingWithoutPointsSaysSo) {
    services().boxes.clear();
    // Called directly on an empty table, without the calculate button.
    Draw_Graph();
    EXPECT_EQ(prompts(), std::vector<std::string>{"ﾃﾞ-ﾀ個数 = 0"});
}

TEST_F(PlotterTest, ReadMeWritesItsSixLinesAndAnUnknownGuideKeyIsReported) {
    menu(4);
    // The first and the last of the lines; finding both shows that the text was written through to
    // its end.
    for (const char* text : {"市販の対数のグラフ用紙は,１ブロックが62mmのものです。",
                             "℃ を 絶対温度 にするには ℃ に 273.4 をプラスして下さい。"})
        EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, text)) << text;
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    services().boxes.clear();
    // A key the guide table lacks is named in a message instead of being passed over.
    Sousa("Nothing");
    EXPECT_EQ(prompts(), std::vector<std::string>{"Nothing の 文字が ない"});
}

}  // namespace
