#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exponent_sweep_sizing.h"
#include "fw/form2.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "window_fixture.h"

namespace {

using namespace exponent_sweep_sizing;

TEST(SweepCurves, DefaultsGiveTheTenExponentsAndFactors) {
    const auto c = sweepCurves(80, 10, 0.1f, 2);
    const float b[] = {0.1f, 0.311f, 0.522f, 0.733f, 0.944f, 1.16f, 1.37f, 1.58f, 1.79f, 2};
    const float a[] = {6.452f, 2.559f, 1.015f, 0.4027f, 0.1598f, 0.062f, 0.0247f, 0.009843f, 0.003922f, 0.001563f};
    for (int k = 0; k < kCurves; ++k) {
        EXPECT_FLOAT_EQ(c[static_cast<std::size_t>(k)].b, b[k]) << k;
        EXPECT_FLOAT_EQ(c[static_cast<std::size_t>(k)].a, a[k]) << k;
        // Through the point but for the four digits of a.
        EXPECT_NEAR(curveValue(c[static_cast<std::size_t>(k)], 80), 10, 0.005) << k;
    }
}

TEST(SweepCurves, LabelTexts) {
    // clang-format off
    const struct { float v; const char* text; } cases[] = {
        {0.1598f, "0.1598"}, {0.001563f, "0.00156"}, {3.163e-6f, "3.16E-06"}, {-0.5f, "-0.5"}, {6.452f, "6.45"}, {2, "2"}, {0, "0"},
        // No zero before an E-notation text (never "06.48E-06").
        {6.48e-6f, "6.48E-06"}, {-7.6e-5f, "-7.6E-05"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(coefficientText(c.v), c.text) << c.v;
}

// Y1 = 12345678 at X1 = 1: a is stored as 1.235E+07, but its 3-digit
// text and the 3-digit values are rounded once, from the curve through the
// point itself: 1.23E+07, not 1.24E+07.
TEST(SweepCurves, ShortTextsRoundOnceFromTheExactCurve) {
    const auto c = sweepCurves(1, 12345678, -1.5f, 1.5f);
    EXPECT_FLOAT_EQ(c[0].a, 12350000);
    EXPECT_EQ(coefficientText(c[0].a, c[0].exactA), "1.23E+07");
    EXPECT_FLOAT_EQ(shortCurveValue(c[0], 1, 3), 12300000);
    // 1234.5678 stored as 1235: its label 1230, not 1240.
    const auto d = sweepCurves(1, 1234.5678f, 1, 2);
    EXPECT_EQ(coefficientText(d[0].a, d[0].exactA), "1230");
}

class ExponentWindow : public WindowFixture {
protected:
    ExponentWindow() : WindowFixture(Form1) {}
    std::vector<float> list() { return Series.values(); }
    // The X cells of the value table printed red and underlined, and a
    // check that each such row has all its eleven cells marked.
    std::vector<std::string> underlinedRed() {
        std::vector<std::string> xCells;
        int cells = 0;
        for (const pm::Primitive& p : Form1.displayList()) {
            if (p.kind != pm::Primitive::Kind::Text || !p.font.underline || p.colour != 0xFF) continue;
            ++cells;
            if (p.x1 < 30) xCells.push_back(p.text);
        }
        EXPECT_EQ(cells, 11 * static_cast<int>(xCells.size()));
        return xCells;
    }
};

TEST_F(ExponentWindow, SampleMarksTheReferenceRowOnly) {
    menu(2);
    ASSERT_EQ(fw::Ei_MAX, 15);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    // 80 is row 4 of 50, 60, ...: every curve 10 there.
    EXPECT_EQ(fw::O_(14, 0), 80);
    for (int k = 1; k <= kCurves; ++k) EXPECT_NEAR(fw::O_(14, k), 10, 0.005) << k;
    // Its eleven cells, and no others, red and underlined.
    EXPECT_EQ(underlinedRed(), (std::vector<std::string>(1, " 80 ")));
}

TEST_F(ExponentWindow, AValueOnlyNearX1IsNotMarked) {
    click("optBN", 7);
    for (const char* v : {"80.0001", "100", "120"}) enter("txtInp_E", 1, v);
    click("cmdRNend");
    rows({"", "", "", "", ""});
    click("cmdCalc");
    ASSERT_EQ(fw::nCALC, 1);
    // The row printed plain: nothing underlined on the page.
    EXPECT_TRUE(underlinedRed().empty());
}

// R20 from 0.3 to 47 gives 45 values: the value table shows them 25 to a
// page, every row above the page's foot (y 190), the page controls taking
// it to the second page (values 26..45) and back.
TEST_F(ExponentWindow, AValueTableLongerThanThePageIsPaged) {
    click("optBN", 6);
    click("optRN", 3);
    enter("txtRN", 1, "0.3");
    enter("txtRN", 2, "47");
    ASSERT_EQ(fw::Ei_MAX, 45);
    rows({"", "", "", "", ""});
    click("cmdCalc");
    auto xCells = [] {
        std::vector<float> out;
        double lowest = 0;
        for (const pm::Primitive& p : Form1.displayList())
            if (p.kind == pm::Primitive::Kind::Text && p.x1 < 35 && p.y1 > 62) {
                out.push_back(std::stof(p.text));
                lowest = std::max(lowest, p.y1 + 3.53);
            }
        EXPECT_LT(lowest, 190);
        return out;
    };
    const std::vector<float> first = xCells();
    ASSERT_EQ(first.size(), 25u);
    EXPECT_FLOAT_EQ(first.front(), .315f);  // R20's first value from 0.3, in full
    EXPECT_TRUE(ctl("fraPrint").visible());
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /2 ﾍﾟ-ｼﾞ");
    click("optPrint", 2);
    const std::vector<float> second = xCells();
    ASSERT_EQ(second.size(), 20u);
    EXPECT_FLOAT_EQ(second.front(), fw::E_(26, 1));
    EXPECT_FLOAT_EQ(second.back(), 50);
    EXPECT_FALSE(ctl("optPrint", 2).visible());
    click("optPrint", 1);
    EXPECT_EQ(xCells().size(), 25u);
    EXPECT_EQ(ctl("fraPrint").text(), "結果表示  1 /2 ﾍﾟ-ｼﾞ");
    // Sample 2's 26 values still fit one page: no page controls.
    menu(3);
    EXPECT_EQ(fw::Ei_MAX, 26);
    EXPECT_FALSE(ctl("fraPrint").visible());
}

TEST_F(ExponentWindow, BaseSeries) {
    click("optBN", 5);
    ASSERT_EQ(list().size(), 25u);
    EXPECT_EQ(list().back(), 200);
    click("optBN", 4);
    EXPECT_EQ(list().size(), 10u);
    // R10 from 2.5 to 800: 26 values ending 630, 800.
    click("optBN", 6);
    click("optRN", 2);
    enter("txtRN", 1, "2.5");
    enter("txtRN", 2, "800");
    ASSERT_EQ(list().size(), 26u);
    EXPECT_EQ(list()[24], 630);
    EXPECT_EQ(list()[25], 800);
    // R20 from 20 to 250: 23 values; R5 from 1 to 10: six.
    click("optRN", 3);
    enter("txtRN", 1, "20");
    enter("txtRN", 2, "250");
    EXPECT_EQ(list().size(), 23u);
    click("optRN", 1);
    enter("txtRN", 1, "1");
    enter("txtRN", 2, "10");
    EXPECT_EQ(list(), (std::vector<float>{1, 1.6f, 2.5f, 4, 6.3f, 10}));
    // X max between two numbers: the next larger ends the list.
    enter("txtRN", 2, "7");
    ASSERT_FALSE(list().empty());
    EXPECT_EQ(list().back(), 10);
}

TEST_F(ExponentWindow, TypedListSortedEndButtonAndDeletion) {
    click("optBN", 7);
    enter("txtInp_E", 1, "120");
    enter("txtInp_E", 1, "60");
    EXPECT_FALSE(ctl("cmdRNend").visible());
    enter("txtInp_E", 1, "90");
    EXPECT_EQ(list(), (std::vector<float>{60, 90, 120}));
    EXPECT_TRUE(ctl("cmdRNend").visible());
    EXPECT_TRUE(ctl("optCut", 3).visible());
    click("optCut", 2);
    EXPECT_EQ(list(), (std::vector<float>{60, 120}));
    EXPECT_FALSE(ctl("optCut", 3).visible());
    EXPECT_FALSE(ctl("cmdRNend").visible());
    // The entry box keeps the focus for the next value.
    EXPECT_EQ(focus(), &ctl("txtInp_E", 1));
    enter("txtInp_E", 1, "75");
    EXPECT_EQ(list(), (std::vector<float>{60, 75, 120}));
    // Another series discards the typed values.
    click("optBN", 2);
    ASSERT_EQ(list().size(), 32u);
    EXPECT_EQ(list().front(), 30);
}

// A typed list longer than the window's height goes on in a second column with
// its own heading and delete marks; nothing runs past the window's foot.
TEST_F(ExponentWindow, LongTypedListTakesASecondColumn) {
    click("optBN", 7);
    for (int v = 10; v <= 450; v += 10) enter("txtInp_E", 1, std::to_string(v));
    ASSERT_EQ(list().size(), 45u);
    int headings = 0;
    double lowest = 0;
    for (const pm::Primitive& p : Form1.displayList()) {
        if (p.kind != pm::Primitive::Kind::Text) continue;
        headings += p.text == "基準数値";
        lowest = std::max(lowest, p.y1);
    }
    EXPECT_EQ(headings, 2);
    EXPECT_LT(lowest, 186);
    // Row 34 (340) heads the second column, its delete mark beside it.
    EXPECT_NEAR(fw::Row_Y(34), fw::Row_Y(1), 1e-3);
    EXPECT_NEAR(ctl("optCut", 33).left(), ctl("optCut", 1).left(), 1e-3);
    EXPECT_GT(ctl("optCut", 34).left(), ctl("optCut", 33).left() + 20);
    EXPECT_NEAR(ctl("optCut", 34).top(), ctl("optCut", 1).top(), 1e-3);
    EXPECT_TRUE(ctl("optCut", 45).visible());
    EXPECT_FALSE(ctl("optCut", 46).visible());
    click("optCut", 34);
    EXPECT_EQ(list()[33], 350);
}

TEST_F(ExponentWindow, BadInputIsRefusedWithAMessage) {
    // clang-format off
    const struct { std::string what; std::string prompt; } cases[] = {
        {"range before R", "標準数 の R を 指定して下さい\r\r適正値を入力して下さい"},
        {"reversed range", "現在 X min > X max です\r\r適正値を入力して下さい"},
        {"over capacity", "基準数値 が 241 個 に なります\r基準数値 は 200 個 まで です\r\r適正値を入力して下さい"},
        {"X1 of 0", " 指定 X = 0 です\r\r適正値を入力して下さい"},
        {"b min = b max", "現在 常数 b  min = 常数 b  max です\r\r適正値を入力して下さい"},
        {"typed 0", "数値  = 0 です\r\r適正値を入力して下さい"},
    };
    // clang-format on
    auto steps = [this](const std::string& what) {
        if (what == "range before R") {
            click("optBN", 6);
            enter("txtRN", 1, "1");
            enter("txtRN", 2, "10");
        } else if (what == "reversed range") {
            click("optBN", 6);
            enter("txtRN", 1, "100");
            enter("txtRN", 2, "10");
        } else if (what == "over capacity") {
            click("optBN", 6);
            click("optRN", 4);
            enter("txtRN", 1, "0.01");
            enter("txtRN", 2, "10000");
        } else if (what == "X1 of 0") {
            click("optBN", 5);
            row(1, "0");
        } else if (what == "b min = b max") {
            click("optBN", 5);
            rows({"", "", "", "2", "2"});
        } else {
            click("optBN", 7);
            enter("txtInp_E", 1, "0");
        }
    };
    for (const auto& c : cases) {
        menu(1);
        services().boxes.clear();
        steps(c.what);
        ASSERT_FALSE(prompts().empty()) << c.what;
        EXPECT_EQ(prompts().back(), c.prompt) << c.what;
        EXPECT_EQ(fw::nCALC, 0) << c.what;
    }
}

TEST_F(ExponentWindow, EqualExponentsRefusedAgainByTheCalculation) {
    click("optBN", 5);
    rows({"", "", "", "0", "0.1"});
    // A typed 0 counts as 0.1 against b max: refused at input.
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back(), "現在 常数 b  min = 常数 b  max です\r\r適正値を入力して下さい");
    ctl("txtInp", 5).setText("       0");
    Calc();
    ASSERT_FALSE(prompts().empty());
    EXPECT_EQ(prompts().back(), "b min = b max");
    EXPECT_EQ(fw::nCALC, 0);
}

int textsOn(const pm::Page& page, const std::string& part) {
    int n = 0;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Text && p.text.find(part) != std::string::npos) ++n;
    return n;
}

int linesOn(const pm::Page& page, pm::Colour colour) {
    int n = 0;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == pm::Primitive::Kind::Line && p.colour == colour) ++n;
    return n;
}

TEST_F(ExponentWindow, GraphOnTheSecondWindowAndBack) {
    menu(2);
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    // One blue curve (b min) and nine red ones, 14 segments each over 15
    // values (the leaders of the labels add their own segments).
    EXPECT_GE(linesOn(fw::Form2, 0xFF0000), 14);
    EXPECT_GE(linesOn(fw::Form2, 0xFF), 9 * 14);
    EXPECT_EQ(textsOn(fw::Form2, "0.1598"), 1);
    EXPECT_EQ(textsOn(fw::Form2, "0.944"), 1);
    click(fw::Form2, "mnu_Form2", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
}

TEST_F(ExponentWindow, SampleTwoListsTheR10NumbersAndPrints) {
    menu(3);
    EXPECT_EQ(fw::Ei_MAX, 26);
    EXPECT_TRUE(ctl("optBN", 6).value());
    EXPECT_TRUE(ctl("optRN", 2).value());
    EXPECT_EQ(ctl("txtRN", 1).text(), "2.5");
    EXPECT_EQ(fw::nCALC, 1);
    menu(5);
    ASSERT_EQ(services().printed.size(), 1u);
    // The graph button is left out of the printout and comes back.
    EXPECT_EQ(services().printed[0].dump.find("cmdDraw"), std::string::npos);
    EXPECT_TRUE(ctl("cmdDraw").visible());
}

TEST_F(ExponentWindow, GuidanceModeTypesDemonstrationValues) {
    menu(0);
    click("optBN", 7);
    enter("txtInp_E", 1, "");
    ASSERT_EQ(list().size(), 1u);
    EXPECT_EQ(list()[0], 80);
    for (int i = 0; i < 5; ++i) enter("txtInp_E", 1, "");
    ASSERT_EQ(list().size(), 6u);
    // Whole numbers 1..200 to two significant digits.
    for (float v : list()) {
        EXPECT_EQ(v, std::floor(v));
        EXPECT_TRUE(v >= 1 && v <= 201) << v;
    }
    menu(0);
}

TEST_F(ExponentWindow, GuidanceKeysAndReadMe) {
    Sousa("BN_6");
    EXPECT_EQ(guidance(1, 3),
              (std::vector<std::string>{"標準数 の R を 指定して下さい", "",
                                        "ﾏｳｽの矢印を 標準数 の R の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"}));
    Sousa("Nothing");
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().prompt, "Nothing の 文字が ない");
    EXPECT_EQ(services().boxes.back().title, "Sub Sousa");
    menu(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_EQ(textsOn(fw::Form_Read_Me, "「anchor_pair_sizing」"), 1);
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
}

TEST_F(ExponentWindow, NoGraphForValuesItCannotScale) {
    // clang-format off
    const struct { const char* what; std::vector<std::string> rows; std::vector<std::string> list; int calculations; } cases[] = {
        {"Y1 = 0: every value 0", {"", "0", "", "", ""}, {"50", "100"}, 1},
        // 10 / .001^10 = 1E+31, times 9000^10: no single.
        {"beyond single precision", {"0.001", "10", "", "-10", "10"}, {"1", "9000"}, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        menu(1);
        click("optBN", 7);
        for (const std::string& v : c.list) enter("txtInp_E", 1, v);
        click("cmdRNend");
        rows(c.rows);
        click("cmdCalc");
        EXPECT_EQ(fw::nCALC, c.calculations) << c.what;
        if (c.calculations == 0) {
            ASSERT_FALSE(services().boxes.empty()) << c.what;
            EXPECT_EQ(services().boxes.back().title, "Sub Calc") << c.what;
        }
        EXPECT_FALSE(graphDrawable()) << c.what;
        EXPECT_FALSE(ctl("cmdDraw").visible()) << c.what;
    }
}

}  // namespace
