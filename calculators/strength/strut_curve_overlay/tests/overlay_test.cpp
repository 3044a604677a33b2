// The five-rule sweep against its worked numbers and hand calculations,
// and the window driven as a user drives it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "round_bar_rules/bar_rules.h"
#include "strut_curve_overlay.h"
#include "window_fixture.h"

namespace {

using namespace strut_curve_overlay;

// Drives Form1 through the shared window fixture. The sweep leaves its results in the global table
// D_, whose row 0 holds the point count of each column, so lastLoad finds the end of a curve
// without assuming 41 points.
class OverlayTest : public WindowFixture {
protected:
    OverlayTest() : WindowFixture(Form1) {}

    // Loads at the last point, rules 1..5.
    static float lastLoad(int rule) { return fw::D_(static_cast<int>(fw::D_(0, rule)), rule); }
    void scrollD(int v) { pm::user::scrollTo(ctl("vscD"), v); }
};

TEST_F(OverlayTest, FiftyMillimetreBarPinnedBothEndsEndsAtSlenderness200) {
    // The range starts inverted, smallest load huge and largest tiny, so that the loads of the
    // sweep can narrow it from both sides.
    omega_method::LoadRange range{.min = 1000000, .max = 0.000001f};
    const float lEnd = sweep(50, 1, 3000, range);
    // The length asked for, 3000, lies beyond slenderness 200, so the bar and not the input ends
    // the sweep.
    EXPECT_FLOAT_EQ(lEnd, 2500);  // k 12.5, 200 k
    EXPECT_FLOAT_EQ(fw::D_(0, 0), 41);
    // The 40 equal steps make 41 points with both ends counted: (2500 - 100) / 40 = 60 mm.
    EXPECT_FLOAT_EQ(fw::D_(2, 0) - fw::D_(1, 0), 60);
    EXPECT_FLOAT_EQ(fw::D_(41, 0), 2500);
    const double A = round_bar_rules::barSection(50).A;
    // The last point at slenderness 200: omega 6.7367.
    EXPECT_NEAR(lastLoad(4), 23.94 / 6.7367 * A / 1000, 2e-4);
    // A is about 1963.5 mm^2, so this load is about 4.08 ton; rule 4 stands 1.71 times higher, at
    // about 6.98 ton, as 14 * 1.71 = 23.94.
    EXPECT_NEAR(lastLoad(5), 14 / 6.7367 * A / 1000, 2e-4);
    for (int i = 1; i <= 41; ++i) {
        // The maker's curve never rises above Euler's curve capped at 14.
        EXPECT_LE(fw::D_(i, 3), fw::D_(i, 2)) << i;
        // The cap is about 27.49 ton here; the small allowance covers single-precision rounding.
        EXPECT_LE(fw::D_(i, 2), 14 * A / 1000 + 1e-4) << i;
    }
}

TEST_F(OverlayTest, ThirtyMillimetreBarAtFifteenHundredAgainstHandCalculations) {
    omega_method::LoadRange range{.min = 1000000, .max = 0.000001f};
    // With k = 30 / 4 = 7.5 mm, 200 k is 1500 mm.
    EXPECT_FLOAT_EQ(sweep(30, 1, 3000, range), 1500);
    EXPECT_FLOAT_EQ(fw::D_(41, 0), 1500);
    // pi^2 E I / L^2 = 3662.6 kgf under both caps; the maker's rule is half
    // of Euler's with its own E; the omega rules at slenderness 200.
    const float expected[] = {0, 3.663f, 3.663f, 1.833f, 2.512f, 1.469f};
    // Entry 0 is a filler so that the index is the rule number. Rules 1 and 2 agree because the
    // lower cap, 14 * 706.9 / 1000 = 9.90 ton, is still above Euler's 3.663.
    for (int rule = 1; rule <= kRules; ++rule) EXPECT_NEAR(lastLoad(rule), expected[rule], 0.0005) << rule;
    EXPECT_FLOAT_EQ(range.min, lastLoad(5));
}

TEST_F(OverlayTest, EveryBarAndEndConditionKeepsAllFortyOnePointsOfEveryRule) {
    // The last length reaches slenderness 200 up to rounding: it counts as
    // 200, so no rule drops to a zero load there.
    for (int D = 10; D <= 200; D += 7) {
        // Pinned bars up to 80 mm end at slenderness 200, as 50 * 80 = 4000; thicker ones end at
        // the length asked for, so both kinds of end are covered.
        for (const auto& end : round_bar_rules::kEndConditions) {
            SCOPED_TRACE(std::to_string(D) + " " + end.name);
            omega_method::LoadRange range{.min = 1000000, .max = 0.000001f};
            const float lEnd = sweep(static_cast<float>(D), end.n, 4000, range);
            // The shortest range belongs to the 10 mm bar fixed at one end: 0.5 * 200 * 2.5 = 250
            // mm.
            ASSERT_GT(lEnd, 100);
            EXPECT_FLOAT_EQ(fw::D_(0, 0), 41);
            for (int rule = 1; rule <= kRules; ++rule) EXPECT_FLOAT_EQ(fw::D_(0, rule), 41) << rule;
            // The loads go on a logarithmic axis, which has no place for zero.
            EXPECT_GT(range.min, 0);
        }
    }
}

TEST_F(OverlayTest, FixedFreeDoublesTheLengthSoTheRangeEndsAtAHundredK) {
    omega_method::LoadRange range{.min = 1000000, .max = 0.000001f};
    // Sqr(0.25) halves the reach of the pinned bar: 0.5 * 200 * 12.5 = 1250 mm.
    EXPECT_FLOAT_EQ(sweep(50, 0.25f, 3000, range), 1250);
}

TEST_F(OverlayTest, SampleDrawsTheFiftyMillimetreBarPinnedAtBothEnds) {
    menu(2);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(ctl("optSiji", 2).value(), 1);
    EXPECT_EQ(ctl("optSiji", 2).foreColor(), 0x0000FF);
    EXPECT_TRUE(page_queries::hasText(Form1, "支持:支持  軸径 = 50 (mm) の 時の 許容 坐屈荷重 (ton)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "丸棒 の 許容 坐屈荷重"));
    EXPECT_TRUE(page_queries::hasTextContaining(Form1, "ﾒｰｶｰ ｶﾀﾛｸﾞ の 式"));
    EXPECT_TRUE(ctl("cmdSk").visible());
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 6), std::vector<std::string>(6, ""));
}

// The five curve labels never lie on one another: D 30 fixed-free, D 20
// pinned at both ends and D 80 fixed-pinned up to 1500 mm, where an omega
// label would cover an Euler or the maker label.
TEST_F(OverlayTest, NoCurveLabelCoversAnother) {
    struct Case {
        const char* name;
        const char* lengthMax;
        int diameter, endCondition;
    };
    const Case cases[] = {{"D 30 fixed-free", "3000", 30, 1},
                          {"D 80 fixed-pinned 1500", "1500", 80, 3},
                          {"D 20 pinned-pinned", "3000", 20, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a cleared window, so nothing of the last bar or end condition
        // carries over.
        menu(1);
        row(1, "");
        row(2, c.lengthMax);
        scrollD(c.diameter);
        click("optSiji", c.endCondition);
        // Once a calculation exists, the click on the end condition recalculates by itself; before
        // that it only brings up the button.
        if (fw::nCALC == 0) click("cmdCalc");
        struct Box {
            double left, top, right, bottom;
        };
        std::vector<Box> labels;
        for (const pm::Primitive& t : page_queries::drawn(Form1, pm::Primitive::Kind::Text)) {
            // The curve labels are recognised by this text alone. The count of five asserted below
            // keeps the overlap check from passing on an empty list.
            if (t.text.find("Sk_max") == std::string::npos) continue;
            const pm::TextBlock b = pm::measureBlock(t.text, t.font.size);
            labels.push_back({t.x1, t.y1, t.x1 + b.width, t.y1 + b.height});
        }
        ASSERT_EQ(labels.size(), 5u);
        for (std::size_t i = 0; i < labels.size(); ++i)
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const Box &a = labels[i], &b = labels[j];
                // Two boxes are apart when one ends before the other begins in either direction;
                // touching edges are allowed. Five labels give ten pairs.
                EXPECT_TRUE(a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top)
                    << "labels " << i + 1 << " and " << j + 1;
            }
    }
}

TEST_F(OverlayTest, BarMovesRecalculateOnlyAfterTheFirstCalculation) {
    // Before the first calculation a bar move changes its label but neither counts nor draws
    // anything.
    scrollD(60);
    EXPECT_EQ(ctl("lblD", 1).text(), "60");
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(Form1.displayList().empty());
    // An empty entry takes the row's default, so after both rows only the end condition is lacking
    // and the guidance asks for it.
    row(1, "");
    row(2, "");
    EXPECT_EQ(guidance(1, 1)[0], "支持方法 を 指定して下さい");
    click("optSiji", 4);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(fw::nCALC, 1);
    scrollD(30);
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_TRUE(page_queries::hasText(Form1, "固定:固定  軸径 = 30 (mm) の 時の 許容 坐屈荷重 (ton)"));
    click("optSiji", 1);
    EXPECT_EQ(fw::nCALC, 3);
    // A new largest diameter moves the bar's top and recalculates once.
    row(1, "20");
    // Lowering the top from above 30 to 20 also moves the bar's value. The count rises by one, not
    // two, so that move must not start a calculation of its own.
    EXPECT_EQ(fw::nCALC, 4);
    EXPECT_EQ(ctl("vscD").value(), 20);
    EXPECT_EQ(ctl("lblD", 3).text(), "20");
    // One title shows that the old drawing was cleared before the new one.
    EXPECT_EQ(page_queries::textCount(Form1, "丸棒 の 許容 坐屈荷重"), 1);
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

TEST_F(OverlayTest, RefusedInputsGiveTheirMessagesAndNoCalculation) {
    menu(2);
    const std::size_t drawn = Form1.displayList().size();
    struct Case {
        int row;
        std::string text;
        std::string prompt;
    };
    // A maximum of exactly 100 is refused because the sweep starts at 100 mm and would have no
    // length left to cover.
    const Case cases[] = {
        {2, "100", "L_min = 100\r\rL_max = 100"},
        {2, "0", " 柱 長さ  max = 0 です\r\r適正値を入力して下さい"},
        {1, "-5", " 丸棒 外径 max =  -5  です\r\r適正値を入力して下さい"},
        // Beyond the single range.
        {1, "1e39", " 丸棒 外径 max =  1e39  です\r\r適正値を入力して下さい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        services().boxes.clear();
        // Taken anew for each case, since putting the default back at the end of the loop may
        // itself calculate.
        const int calculations = fw::nCALC;
        row(c.row, c.text);
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], c.prompt);
        EXPECT_EQ(fw::nCALC, calculations);
        EXPECT_EQ(Form1.displayList().size(), drawn);
        row(c.row, "");
    }
}

TEST_F(OverlayTest, AValueTypedWithoutEnterIsCheckedWhenTheBarRecalculates) {
    menu(2);
    services().boxes.clear();
    // Setting the text skips the check made on Enter, so the bad value is first met when the bar
    // move reads the rows.
    ctl("txtInp", 1).setText("-5");
    scrollD(40);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(OverlayTest, ABarTooSlenderForAHundredMillimetresIsToldAndNotDrawn) {
    // Diameter max .5 confirmed: the bar's top is 1 mm, no 0 mm bar.
    services().answers.push_back(1);
    row(1, ".5");
    row(2, "");
    click("optSiji", 2);
    click("cmdCalc");
    EXPECT_EQ(ctl("vscD").min(), 1);
    // The bar still stands at 10 mm, where 200 k = 500 mm leaves room for a sweep, so the first
    // calculation succeeds.
    EXPECT_EQ(ctl("vscD").value(), 10);
    services().boxes.clear();
    scrollD(1);
    ASSERT_EQ(prompts().size(), 1u);
    // For 1 mm, k is 0.25 and 200 k only 50 mm, short of the 100 mm start.
    EXPECT_EQ(prompts()[0], "D = 1 (mm) では 長さ 100 (mm) で 相当細長比 が 200 を 超えます");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(page_queries::drawn(Form1, page_queries::Kind::Line).empty());
}

TEST_F(OverlayTest, AllowableStressPageDrawsTwentyOnePoints) {
    menu(2);
    click("cmdSk");
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_EQ(fw::Ei_MAX, 21);
    // The first point is slenderness 0 with omega 0.9917, about 14.12 kgf/mm^2; the last is
    // slenderness 200, about 2.08.
    EXPECT_NEAR(fw::E_(1, 2), 14 / 0.9917, 1e-3);
    EXPECT_NEAR(fw::E_(21, 2), 14 / 6.7367, 1e-3);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "機械工学便覧  材料力学  柱　ω法"));
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    menu(3);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "ω法で問題は Sk_max(許容坐屈応力)を幾らにするかです。"));
}

}  // namespace
