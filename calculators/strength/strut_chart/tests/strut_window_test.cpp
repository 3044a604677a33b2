// The strut chart window of each family, driven as a user drives it: the
// curves it keeps, where they end, the size list, the checks of its inputs
// and its reference pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogs/steel_catalog.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "omega_method/omega.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "strut_chart/strut_window.h"
#include "strut_windows.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using page_queries::hasText;
using page_queries::hasTextContaining;
using strut_chart::curveCount;
using strut_chart::curveLabels;

// Number of points curve j kept, and its last length.
int points(int j) { return static_cast<int>(fw::D_(0, j)); }
float lastLength(int j) { return fw::D_(points(j), 0); }

bool drewNothing(const pm::Page& page) { return page.displayList().empty(); }

// The text boxes of the curve labels drawn, each found once.
struct TextBox {
    std::string text;
    double left, top, right, bottom;
};
std::vector<TextBox> curveLabelBoxes(const pm::Page& page) {
    std::vector<TextBox> out;
    for (const std::string& label : curveLabels()) {
        if (label.empty()) continue;
        const auto found = std::ranges::count_if(page.displayList(), [&](const pm::Primitive& p) {
            if (p.kind != pm::Primitive::Kind::Text || p.text != " " + label) return false;
            out.push_back(
                {label, p.x1, p.y1, p.x1 + pm::textWidth(p.text, p.font.size), p.y1 + pm::textHeight(p.font.size)});
            return true;
        });
        EXPECT_EQ(found, 1) << label;
    }
    return out;
}

// No two curve labels share any of the page, and none reaches `right`.
void expectLabelsApart(const pm::Page& page, double right) {
    const std::vector<TextBox> boxes = curveLabelBoxes(page);
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(curveCount()));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TextBox& a = boxes[i];
        EXPECT_LE(a.right, right) << a.text;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const TextBox& b = boxes[j];
            const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << a.text << " / " << b.text;
        }
    }
}

class SquarePipeWindow : public WindowFixture {
protected:
    SquarePipeWindow() : WindowFixture(strut_test::SquarePipes) {}
    pm::Page& form = strut_test::SquarePipes;
};

TEST_F(SquarePipeWindow, StartsWithTheBuckledShapesAndAsksForLMax) {
    // Line 3 is the framework's default hint, shown as the box takes the focus.
    EXPECT_EQ(guidance(1, 3),
              (std::vector<std::string>{"L max を 入力して下さい", "",
                                        "数値を入れずに Enter を ｸﾘｯｸ すると  6000  が ｲﾝﾌﾟｯﾄ されます"}));
    EXPECT_TRUE(hasText(form, "Le (坐屈相当長さ) = L / Sqr(N)"));
    EXPECT_TRUE(hasText(form, "N = 2.046"));
    EXPECT_FALSE(ctl("cmdCalc").visible());
    for (int i = 0; i <= 5; ++i) EXPECT_FALSE(ctl("lblRem", i).visible()) << i;
    EXPECT_NE(ctl("optSiji", 3).value(), 0);
}

// Sample: L max 6000 in steps of 59, pinned at both ends. The 250 x 9 pipe
// keeps all 101 lengths; the 40 x 2 pipe (k 15.4) ends at 3050, the last
// length within slenderness 200 (3080 mm), and is labelled there.
TEST_F(SquarePipeWindow, SampleDrawsEveryPipeUpToItsLimit) {
    menu(2);
    const int n = static_cast<int>(catalogs::PipeS_(0, 0));
    ASSERT_EQ(curveCount(), n);
    EXPECT_EQ(points(n), 101);
    EXPECT_EQ(lastLength(n), 6000);
    EXPECT_EQ(fw::D_(2, 0) - fw::D_(1, 0), 59);
    EXPECT_EQ(points(1), 51);
    EXPECT_EQ(lastLength(1), 3050);
    EXPECT_EQ(curveLabels().front(), "40 * 2");
    EXPECT_EQ(curveLabels().back(), "250 * 9");
    EXPECT_TRUE(hasTextContaining(form, "40 * 2"));
    // The first load: 14 / omega(100 / 15.4) on A = 100 * 2.31 / 0.785.
    const float area = 100.0f * 2.31f / 0.785f;
    EXPECT_NEAR(fw::D_(1, 1), omega_method::allowableStress(14, 100 / 15.4) * area / 1000, 1e-5);
    // The size list, largest first, lined up on the right.
    const std::pair<int, const char*> list[] = {{0, "  H   T  "}, {1, "250"}, {31, "  9"}, {23, " 40"}, {53, "  2"}};
    for (const auto& [i, text] : list) EXPECT_EQ(ctl("lblOOF", i).text(), text) << i;
    EXPECT_EQ(ctl("lblRem", 2).text(), "支持係数 = 1");
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_EQ(fw::nCALC, 1);
}

// Fixed and free doubles the length into Le: the 40 x 2 pipe ends by
// 1540 mm, at 1516.
// The 60 and 50 mm pipes end close together, and so do 250 x 9 and
// 200 x 12: their labels make way, none into the size list; so under every
// end condition.
TEST_F(SquarePipeWindow, SampleLabelsStayApart) {
    menu(2);
    expectLabelsApart(form, ctl("lblOOF", 0).left());
    for (int end = 1; end <= 5; ++end) {
        SCOPED_TRACE(end);
        click("optSiji", end);
        expectLabelsApart(form, ctl("lblOOF", 0).left());
    }
}

TEST_F(SquarePipeWindow, FixedFreeEndsAtHalfTheLength) {
    menu(2);
    click("optSiji", 1);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(lastLength(1), 1516);
    EXPECT_EQ(ctl("lblRem", 2).text(), "支持係数 = .25");
}

TEST_F(SquarePipeWindow, AnEndConditionRecalculatesOnlyAfterTheFirstCalculation) {
    row(1, "6000");
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    click("optSiji", 1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(curveCount(), 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_FALSE(ctl("cmdCalc").visible());
    click("optSiji", 5);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(ctl("lblRem", 2).text(), "支持係数 = 4");
    for (int k = 1; k <= 5; ++k) {
        const pm::Colour expected = k == 5 ? 0xFF0000 : 0x000000;
        EXPECT_EQ(ctl("optSiji", k).foreColor(), expected) << k;
        EXPECT_EQ(ctl("lblSiji", k).foreColor(), expected) << k;
    }
}

TEST_F(SquarePipeWindow, LMaxOfZeroIsRefusedAndOneUpTo100CalculatesNothing) {
    row(1, "0");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    // 80 is unusual: Cancel keeps it for correction, OK goes on and is told
    // it leaves no length above 100 mm.
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "80");
    EXPECT_EQ(services().boxes.size(), 2u);
    row(1, "80");
    ASSERT_EQ(services().boxes.size(), 4u);
    EXPECT_EQ(services().boxes[3].title, "Private Sub CHECK_INPUT");
    EXPECT_EQ(services().boxes[3].prompt, "L_min = 100\r\rL_max = 80");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

TEST_F(SquarePipeWindow, PrintingHidesTheHintLabelsOnlyForThePrint) {
    menu(6);
    EXPECT_FALSE(ctl("lblRem", 4).visible());
    menu(2);
    menu(6);
    ASSERT_EQ(services().printed.size(), 2u);
    EXPECT_EQ(services().printed[1].dump.find("支持方向を変更した時は"), std::string::npos);
    EXPECT_NE(services().printed[1].dump.find("許容応力 = 14"), std::string::npos);
    EXPECT_TRUE(ctl("lblRem", 4).visible());
    EXPECT_TRUE(ctl("lblRem", 5).visible());
}

TEST_F(SquarePipeWindow, OmegaPageAfterACalculationShowsItsNineteenPoints) {
    menu(2);
    menu(5);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_EQ(fw::Ei_MAX, 19);
    EXPECT_EQ(fw::E_(1, 1), 20);
    EXPECT_EQ(fw::E_(19, 1), 200);
    EXPECT_FLOAT_EQ(fw::E_(19, 2), omega_method::Omega(200));
    EXPECT_TRUE(hasText(fw::Form_Read_Me, "SS400 の 時 の ω"));
    menu(4);
    EXPECT_TRUE(hasText(fw::Form_Read_Me, "詳しくは JIS B 8821 を参照。"));
    EXPECT_TRUE(hasText(fw::Form_Read_Me, " 細長比 = 150"));
}

// The free end of the fixed-free sketch lies 8.348 mm right of its foot,
// 40 mm up (page y 184 - 130); the fixed-pinned one is pinned on its axis.
TEST_F(SquarePipeWindow, BuckledShapesEndWhereTheirCurvesSay) {
    auto circleAt = [&](double x, double y) {
        for (const pm::Primitive& c : page_queries::drawn(form, pm::Primitive::Kind::Circle))
            if (std::fabs(c.x1 - x) < 0.01 && std::fabs(c.y1 - y) < 0.01 && std::fabs(c.radius - 1) < 0.01) return true;
        return false;
    };
    EXPECT_TRUE(circleAt(30 + 8.348, 54));
    EXPECT_TRUE(circleAt(120, 54));
    EXPECT_TRUE(circleAt(90, 94));
}

class FlatBarWindow : public WindowFixture {
protected:
    FlatBarWindow() : WindowFixture(strut_test::FlatBars) {}
    pm::Page& form = strut_test::FlatBars;
};

// 3 mm, fixed and free: slenderness 230.9 at 100 mm, so each width keeps
// 100 and 161.25 and ends before 500.
TEST_F(FlatBarWindow, ThreeMillimetreFixedFreeKeepsTwoLengths) {
    click("optSiji", 1);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("optT", 0);
    ASSERT_EQ(fw::nCALC, 1);
    ASSERT_GT(curveCount(), 0);
    for (int j = 1; j <= curveCount(); ++j) {
        EXPECT_EQ(points(j), 2) << j;
        EXPECT_EQ(lastLength(j), 161.25f) << j;
    }
    EXPECT_TRUE(hasText(form, "T =  3 の 時の  許容 坐屈荷重 (ton)"));
    EXPECT_TRUE(hasTextContaining(form, "λ= 250"));
    EXPECT_EQ(ctl("lblOOF", 0).text(), "  H");
    EXPECT_EQ(ctl("lblOOF", 1).text(), " 150");
    EXPECT_EQ(ctl("lblOOF", curveCount()).text(), "  13");
    EXPECT_EQ(curveLabels().front(), "H = 13");
}

// 25 mm, pinned at both ends: the widths end close together at 5000 mm,
// and their labels climb out of each other's way; so under every end
// condition and at 3 mm, where every width ends at 161.25 mm.
TEST_F(FlatBarWindow, ThickBarSampleLabelsStayApart) {
    click("optT", 8);
    click("optSiji", 3);
    menu(2);
    ASSERT_EQ(curveCount(), 9);
    expectLabelsApart(form, ctl("lblOOF", 0).left());
    for (int end = 1; end <= 5; ++end) {
        SCOPED_TRACE(end);
        click("optSiji", end);
        expectLabelsApart(form, ctl("lblOOF", 0).left());
    }
    click("optT", 0);
    expectLabelsApart(form, ctl("lblOOF", 0).left());
}

// 25 mm, fixed at both ends (Le = L / 2): every length to 5000 is kept.
TEST_F(FlatBarWindow, ThickBarsRunTheWholeSweep) {
    click("optSiji", 5);
    click("optT", 8);
    EXPECT_EQ(points(1), 81);
    EXPECT_EQ(lastLength(1), 5000);
}

TEST_F(FlatBarWindow, NoThicknessChosenIsTold) {
    ctl("optT", 2).setValue(0);
    strut_chart::Calc();
    ASSERT_EQ(prompts(), std::vector<std::string>{"板厚の指定がされていない"});
    EXPECT_EQ(services().boxes[0].title, "Private Sub Calc");
    EXPECT_EQ(fw::nCALC, 0);
}

class RoundPipeWindow : public WindowFixture {
protected:
    RoundPipeWindow() : WindowFixture(strut_test::RoundPipes) {}
    pm::Page& form = strut_test::RoundPipes;
};

// Each series labels its curves with its own sizes; the largest SGP pipe
// keeps all 101 lengths (row 100 of the store is one of its points) and
// keeps its label.
TEST_F(RoundPipeWindow, EachSeriesLabelsItsOwnSizes) {
    menu(2);
    const int n = static_cast<int>(catalogs::Sgp_(0, 0));
    ASSERT_EQ(static_cast<int>(curveLabels().size()), n);
    EXPECT_EQ(points(n), 101);
    EXPECT_EQ(curveLabels().back(), catalogs::Sgp_Txt(n, 4));
    // The list gives the nominal size under its heading "(A)".
    EXPECT_EQ(ctl("lblOOF", 0).text(), " (A)     D   T  ");
    EXPECT_EQ(ctl("lblOOF", 1).text(), "  350");
    EXPECT_EQ(catalogs::Sgp_Txt(n, 4), "350(A)");
    click("optZ", 2);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(curveLabels().front(), catalogs::Sch80_Txt(1, 4));
    EXPECT_EQ(curveLabels().front(), "6(A)");
    EXPECT_TRUE(hasText(form, "Sch 80  許容 坐屈荷重 (ton)"));
}

TEST_F(RoundPipeWindow, ASizeOfOnesOwnDrawsNoAxes) {
    row(1, "6000");
    click("optZ", 4);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Calc");
    EXPECT_TRUE(drewNothing(form));
    EXPECT_EQ(fw::nCALC, 0);
}

TEST_F(RoundPipeWindow, ASeriesBeforeAnyLengthIsToldNotDrawn) {
    click("optZ", 3);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub CHECK_INPUT");
    EXPECT_TRUE(drewNothing(form));
}

class RoundBarWindow : public WindowFixture {
protected:
    RoundBarWindow() : WindowFixture(strut_test::RoundBars) {}
    pm::Page& form = strut_test::RoundBars;

    std::vector<std::string> labelled() {
        std::vector<std::string> out;
        for (const std::string& l : curveLabels())
            if (!l.empty()) out.push_back(l);
        return out;
    }
};

// D 10 .. 100: 31 curves from 10 to 40 by 1 mm, 13 from 40 to 100 by 5 mm.
TEST_F(RoundBarWindow, SampleDrawsTwoRunsOfDiametersBothWithForty) {
    menu(2);
    ASSERT_EQ(curveCount(), 44);
    EXPECT_EQ(curveLabels()[0], "D = 10");
    EXPECT_EQ(curveLabels()[30], "D = 40");
    EXPECT_EQ(curveLabels()[31], "D = 40");
    EXPECT_EQ(curveLabels()[43], "D = 100");
    EXPECT_EQ(points(44), 41);
    EXPECT_EQ(lastLength(44), 2000);
}

TEST_F(RoundBarWindow, TheRunsReachFortyWhateverTheRange) {
    menu(2);
    row(2, "30");
    EXPECT_EQ(curveCount(), 31);
    EXPECT_EQ(curveLabels().back(), "D = 40");
    row(2, "60");
    row(1, "50");
    EXPECT_EQ(curveCount(), 5);
    EXPECT_EQ(curveLabels().front(), "D = 40");
    EXPECT_EQ(curveLabels().back(), "D = 60");
}

// Fixed and free from 100 mm: 1 to 3 mm are beyond 200 at once (no curve, no
// label); 4 mm is at exactly 200 there and keeps that one point.
TEST_F(RoundBarWindow, ASizeBeyondTheLimitAtOnceHasNoCurve) {
    click("optSiji", 1);
    rows({"1", "100", "100", "2000"});
    click("cmdCalc");
    ASSERT_GE(curveLabels().size(), 4u);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(points(j), 0) << j;
        EXPECT_EQ(curveLabels()[static_cast<std::size_t>(j - 1)], "") << j;
    }
    EXPECT_EQ(points(4), 1);
    EXPECT_EQ(curveLabels()[3], "D = 4");
}

TEST_F(RoundBarWindow, NoPointWithinTheLimitDrawsNoAxes) {
    click("optSiji", 1);
    rows({"10", "100", "4000", "5000"});
    click("cmdCalc");
    EXPECT_EQ(curveCount(), 0);
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().title, "Private Sub Calc");
    EXPECT_TRUE(drewNothing(form));
}

TEST_F(RoundBarWindow, RangesThatAreNotRangesAreTold) {
    // Told once every box holds a value.
    rows({"50", "20"});
    EXPECT_TRUE(prompts().empty());
    rows({"50", "20", "100", "2000"});
    ASSERT_EQ(prompts(), std::vector<std::string>{"D_min = 50\r\rD_max = 20"});
    rows({"50", "80", "900", "800"});
    EXPECT_EQ(prompts().back(), "L_min = 900\r\rL_max = 800");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(curveCount(), 0);
}

}  // namespace
