#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "fw/form.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "linear_motion/rod_end_catalog.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"
#include "spherical_eye_rating.h"
#include "window_fixture.h"

namespace {

using spherical_eye_rating::Form1;

// The page area a primitive covers.
struct Extent {
    double left, right, top, bottom;
};
Extent extentOf(const pm::Primitive& p) {
    using Kind = pm::Primitive::Kind;
    switch (p.kind) {
        case Kind::Line:
        case Kind::Box:
        case Kind::FilledBox:
            return {std::min(p.x1, p.x2), std::max(p.x1, p.x2), std::min(p.y1, p.y2), std::max(p.y1, p.y2)};
        case Kind::Arc:
        case Kind::Circle:
        case Kind::FilledSector: return {p.x1 - p.radius, p.x1 + p.radius, p.y1 - p.radius, p.y1 + p.radius};
        case Kind::FilledPolygon: {
            Extent e{1e9, -1e9, 1e9, -1e9};
            for (const auto& q : p.points)
                e = {std::min(e.left, q.x), std::max(e.right, q.x), std::min(e.top, q.y), std::max(e.bottom, q.y)};
            return e;
        }
        default: return {p.x1, p.x1, p.y1, p.y1};
    }
}

class RatingWindow : public WindowFixture {
protected:
    RatingWindow() : WindowFixture(Form1) {}
    void sample() { menu(2); }
    void factor(int f) { pm::user::scrollTo(ctl("vsc0"), f); }
    // Columns 3..7 (female) or 10..14 (male) of a row.
    std::vector<float> loads(int row, bool male) {
        std::vector<float> out;
        for (int j = 3; j <= 7; ++j) out.push_back(fw::R_(row, j + (male ? 7 : 0)));
        return out;
    }
    const std::vector<pm::Primitive>& drawn() const { return Form1.displayList(); }
};

// n 100, f 3. Size 8 female, Cs 7450: Pmax 2480 N (253 kgf), Cd 1610 N
// (164 kgf); male, Cs 6860: Pmax 2290 N (233 kgf), Cd 1480 N (151 kgf).
TEST_F(RatingWindow, SampleReproducesTheWorkedExample) {
    sample();
    ASSERT_EQ(fw::Ri_MAX, 10);
    EXPECT_EQ(loads(5, false), (std::vector<float>{7450, 2480, 253, 1610, 164}));
    EXPECT_EQ(loads(5, true), (std::vector<float>{6860, 2290, 233, 1480, 151}));
    EXPECT_NEAR(7450 / std::cbrt(100.0), 1605.05, 0.005);
    EXPECT_EQ(fw::R_Txt(5, 1), "NHS  8T");
    EXPECT_EQ(fw::R_Txt(6, 1), "NHS 10T");
    EXPECT_EQ(fw::R_Txt(5, 8), "NOS  8T");
    EXPECT_EQ(fw::R_(5, 2), 8);
    for (const char* shown : {" 7450 ", " 2480 ", " 253 ", " 1610 ", " 164 ", " 2290 ", " 233 ", " 1480 ", " 151 "})
        EXPECT_TRUE(page_queries::hasText(Form1, shown)) << shown;
    EXPECT_TRUE(page_queries::hasText(Form1, "安全係数 =  3"));
    EXPECT_EQ(guidance(1, 2),
              (std::vector<std::string>{"使用条件と負荷から Pmax と Cd を満足する呼びを指定して下さい",
                                        "スクロールバーで安全率を変えると 許容負荷 Pmax,Cd が変わります"}));
    EXPECT_TRUE(ctl("optUse", 10).visible());
    EXPECT_FALSE(ctl("optUse", 11).visible());
    EXPECT_TRUE(services().boxes.empty());
}

// Every row against the closed forms Pmax = Cs / f and Cd = Cs / n^(1/3),
// kgf from the unrounded newtons.
TEST_F(RatingWindow, EveryRowFollowsTheClosedForms) {
    struct Case {
        int f;
        const char* n;
    };
    for (const Case& c : {Case{3, "100"}, Case{8, "100"}, Case{2, "7"}, Case{5, "1000"}}) {
        factor(c.f);
        row(1, c.n);
        // The first speed waits for 計算; later ones recalculate at once.
        if (fw::nCALC == 0) click("cmdCalc");
        const double n = std::atof(c.n);
        for (int k = 1; k <= 10; ++k)
            for (bool male : {false, true}) {
                const double Cs = male ? linear_motion::Rod_End_NOS_T_(k, 13) : linear_motion::Rod_End_NHS_T_(k, 17);
                const double P = Cs / c.f, C = Cs / std::cbrt(n);
                const std::vector<float> want{fw::Pround_Sig(Cs, 3), fw::Pround_Sig(P, 3), fw::Pround_Sig(P / 9.8, 3),
                                              fw::Pround_Sig(C, 3), fw::Pround_Sig(C / 9.8, 3)};
                EXPECT_EQ(loads(k, male), want) << "f " << c.f << " n " << c.n << " row " << k << " male " << male;
            }
    }
    EXPECT_EQ(spherical_eye_rating::rate(7450, 3, 100).Cd, 1610);
}

// The safety factor recalculates at once: at 8, Pmax = Cs / 8, Cd as before.
TEST_F(RatingWindow, FactorBarRecalculatesPmaxOnly) {
    sample();
    factor(8);
    EXPECT_EQ(ctl("lblVsc0", 1).text(), "f = 8");
    EXPECT_EQ(loads(5, false), (std::vector<float>{7450, 931, 95, 1610, 164}));
    EXPECT_EQ(loads(5, true), (std::vector<float>{6860, 858, 87.5f, 1480, 151}));
    EXPECT_TRUE(page_queries::hasText(Form1, "安全係数 =  8"));
    factor(3);
    EXPECT_EQ(loads(5, false), (std::vector<float>{7450, 2480, 253, 1610, 164}));
}

// Before a speed is entered the bar only rewrites its label.
TEST_F(RatingWindow, FactorBarBeforeAnySpeedOnlyRelabels) {
    factor(6);
    EXPECT_EQ(ctl("lblVsc0", 1).text(), "f = 6");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_TRUE(drawn().empty());
    EXPECT_TRUE(services().boxes.empty());
    // The speed then calculates with that factor.
    row(1, "100");
    click("cmdCalc");
    EXPECT_EQ(fw::R_(5, 4), fw::Pround_Sig(7450.0 / 6, 3));
}

// Rows 1 to 7 draw at 1/1, rows 8 to 10 (sizes 14, 16, 20) at 1/2.
TEST_F(RatingWindow, AdoptionDrawsAtItsScale) {
    sample();
    EXPECT_FALSE(ctl("fraTYP").visible());
    for (int k = 1; k <= 10; ++k) {
        click("optUse", k);
        const float scale = k >= 8 ? 2.0f : 1.0f;
        EXPECT_EQ(drawing::Ko, scale) << k;
        EXPECT_EQ(ctl("lblRem", 6).text(), "Scale = 1/" + std::string(k >= 8 ? "2" : "1")) << k;
        EXPECT_TRUE(ctl("lblRem", 6).visible());
    }
    click("optUse", 8);
    EXPECT_TRUE(ctl("fraTYP").visible());
    EXPECT_TRUE(page_queries::hasText(Form1, "R = 17"));  // size 14 female, D 34
    EXPECT_TRUE(page_queries::hasText(Form1, "M14"));
    EXPECT_EQ(guidance(1, 1)[0], "おねじ型の図形にするには、タイプの中の　 ○ NOS を クリック");
    EXPECT_TRUE(services().boxes.empty());
}

// Every size of both types stays on the page, between the table and the
// page's foot, left of the frame line.
TEST_F(RatingWindow, EveryDrawingFitsBelowTheTable) {
    sample();
    const double tableFoot = fw::Row_Y(10) + 4;
    for (int type : {1, 2}) {
        click("optTyp", type);
        for (int k = 1; k <= 10; ++k) {
            click("optUse", k);
            const std::size_t table = [&] {
                // The drawing follows the table's rules, the last of them
                // the stroke at the table's right end.
                std::size_t i = 0, last = 0;
                for (const pm::Primitive& p : drawn()) {
                    ++i;
                    if (p.kind == pm::Primitive::Kind::Line && p.y1 == 70 && p.y2 == 65) last = i;
                }
                return last;
            }();
            ASSERT_GT(table, 0u);
            for (std::size_t i = table; i < drawn().size(); ++i) {
                const Extent e = extentOf(drawn()[i]);
                EXPECT_TRUE(e.left >= 15 && e.right <= 204 && e.top >= tableFoot && e.bottom <= 184)
                    << "type " << type << " row " << k << " primitive " << i;
            }
        }
    }
}

// The guide of f: every row's text, the last one's too, above the table's
// bottom rule; the display-time options inside their frame's border.
TEST_F(RatingWindow, GuideRowsAndTimeOptionsInsideTheirFrames) {
    sample();
    const pm::Primitive* last = page_queries::textNamed(Form1, "方向変動荷重");
    ASSERT_TRUE(last);
    double bottomRule = 0;
    for (const pm::Primitive& p : drawn())
        if (p.kind == pm::Primitive::Kind::Line && p.y1 == p.y2 && p.x1 < 80 && p.y1 < 40) bottomRule = p.y1;
    EXPECT_LE(last->y1 + pm::textHeight(last->font.size), bottomRule - 0.2);
    const pm::Control& frame = ctl("fraWait");
    for (int k = 1; k <= 5; ++k)
        EXPECT_LE(ctl("optWait", k).left() + ctl("optWait", k).width(), frame.width() - 1) << k;
}

// The type switch redraws the same size as the other type; switching back
// gives the page as it was.
TEST_F(RatingWindow, TypeSwitchRedrawsTheSameSize) {
    sample();
    click("optUse", 5);
    const std::vector<pm::Primitive> female = drawn();
    EXPECT_TRUE(page_queries::hasText(Form1, " 36"));  // L1 of NHS 8T
    EXPECT_FALSE(page_queries::hasText(Form1, " 42"));
    click("optTyp", 2);
    EXPECT_TRUE(page_queries::hasText(Form1, " 42"));  // L1 of NOS 8T
    EXPECT_FALSE(page_queries::hasText(Form1, " 36"));
    EXPECT_TRUE(page_queries::hasText(Form1, "M8"));
    EXPECT_EQ(ctl("lblRem", 6).text(), "Scale = 1/1");
    EXPECT_EQ(guidance(1, 1)[0], "めねじ型の図形にするには、タイプの中の　 ○ NHS を クリック");
    click("optTyp", 1);
    EXPECT_EQ(drawn().size(), female.size());
    // A recalculation takes the adoption back.
    factor(4);
    EXPECT_FALSE(ctl("fraTYP").visible());
    EXPECT_FALSE(ctl("lblRem", 6).visible());
    EXPECT_EQ(ctl("optUse", 5).value(), 0);
}

// The placeholder read-me page: heading and example lines at the
// template's origin; shown a second time, the same page.
TEST_F(RatingWindow, ReadMeTemplate) {
    menu(4);
    ASSERT_EQ(fw::PubObj, &fw::Form_Read_Me);
    const std::string title = "Read_Me にプログラムがない  プログラム を 記述して下さい";
    const pm::Primitive* heading = page_queries::textNamed(fw::Form_Read_Me, title);
    ASSERT_NE(heading, nullptr);
    const double headingY = heading->y1;
    EXPECT_DOUBLE_EQ(heading->x1, fw::ReadMeTemplate{}.x);
    std::vector<const pm::Primitive*> examples;
    for (const pm::Primitive& p : fw::Form_Read_Me.displayList())
        if (p.kind == pm::Primitive::Kind::Text && p.text.rfind("(ex)", 0) == 0) examples.push_back(&p);
    ASSERT_EQ(examples.size(), 2u);
    EXPECT_DOUBLE_EQ(examples[0]->x1, 16);
    EXPECT_NEAR(examples[1]->y1 - examples[0]->y1, 5, 1e-5);
    EXPECT_GT(examples[0]->y1, heading->y1);
    const std::size_t firstCount = fw::Form_Read_Me.displayList().size();
    const std::vector<std::string> firstTexts = page_queries::texts(fw::Form_Read_Me);
    click(fw::Form_Read_Me, "mnu_Form_Read_Me", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
    menu(4);
    EXPECT_EQ(fw::Form_Read_Me.displayList().size(), firstCount);
    EXPECT_EQ(page_queries::texts(fw::Form_Read_Me), firstTexts);
    const pm::Primitive* again = page_queries::textNamed(fw::Form_Read_Me, title);
    ASSERT_NE(again, nullptr);
    EXPECT_DOUBLE_EQ(again->y1, headingY);
}

// Bad speeds: the message, no crash, the page calculated before intact.
TEST_F(RatingWindow, BadSpeedsLeaveThePageAsItWas) {
    struct Case {
        const char* typed;
        int answer;
        const char* title;
    };
    const Case cases[] = {
        {"0", svc::kAnswerOk, "Sub Inp_NG"},
        {"-5", svc::kAnswerOk, "Sub Inp_NG"},
        {"abc", svc::kAnswerOk, "Sub Inp_NG"},
        {"5000", svc::kAnswerCancel, "txtInp_KeyPress"},
        {"0.5", svc::kAnswerCancel, "txtInp_KeyPress"},
    };
    for (const Case& c : cases) {
        sample();
        const std::vector<pm::Primitive> before = drawn();
        const int calculations = fw::nCALC;
        services().boxes.clear();
        services().answers.push_back(c.answer);
        row(1, c.typed);
        ASSERT_EQ(services().boxes.size(), 1u) << c.typed;
        EXPECT_EQ(services().boxes[0].title, c.title) << c.typed;
        EXPECT_EQ(drawn().size(), before.size()) << c.typed;
        EXPECT_EQ(fw::nCALC, calculations) << c.typed;
        EXPECT_EQ(fw::R_(5, 6), 1610) << c.typed;
        EXPECT_EQ(focus(), &ctl("txtInp", 1)) << c.typed;
    }
    // An unusual speed taken with OK is calculated at once.
    services().answers.push_back(svc::kAnswerOk);
    row(1, "5000");
    EXPECT_EQ(fw::R_(5, 6), fw::Pround_Sig(7450 / std::cbrt(5000.0), 3));
}

// 計算 with the box emptied (no Enter): a message instead of a division by
// zero; nothing listed.
TEST_F(RatingWindow, CalculationWithoutSpeedIsRefused) {
    menu(3);
    ASSERT_TRUE(ctl("cmdCalc").visible());
    ctl("txtInp", 1).setText("");
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Calc_Rod_End");
    EXPECT_EQ(fw::Ri_MAX, 0);
    EXPECT_TRUE(drawn().empty());
    // Nothing to list: the lister says so and prints nothing.
    spherical_eye_rating::Print_R(1);
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[1].prompt, "ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0");
    EXPECT_TRUE(drawn().empty());
}

// The side list laid out as the framework lays it out, the display-time
// controls set as the window says, the four-blank caption.
TEST_F(RatingWindow, SideListDisplayTimeAndCaption) {
    EXPECT_DOUBLE_EQ(ctl("lblOOF", 0).top(), 44.45);
    EXPECT_EQ(ctl("lblOOF", 0).foreColor(), fw::Color_N(3));
    struct Place {
        int index;
        double left;
        int row;
    };
    for (const Place& p : {Place{1, 206, 1}, Place{30, 206, 30}, Place{31, 216, 1}, Place{90, 226, 30},
                           Place{91, 236, 1}, Place{150, 246, 30}}) {
        const pm::Control& l = ctl("lblOOF", p.index);
        EXPECT_DOUBLE_EQ(l.left(), p.left) << p.index;
        EXPECT_NEAR(l.top(), 44.45 + 4.233 * p.row + 2, 1e-4) << p.index;
        EXPECT_TRUE(l.visible() && l.transparent() && l.text().empty()) << p.index;
    }
    EXPECT_EQ(ctl("lblT_Wait", 1).text(), "0");
    EXPECT_EQ(ctl("lblT_Wait", 2).text(), "5");
    EXPECT_EQ(ctl("optWait", 2).value(), 1);
    sample();
    EXPECT_TRUE(ctl("fraWait").visible());
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "1.5");
    EXPECT_FLOAT_EQ(spherical_eye_rating::Disp_Time, 1.5f);
    click("optWait", 4);
    EXPECT_FLOAT_EQ(spherical_eye_rating::Disp_Time, 3);
    pm::user::scrollTo(ctl("vscT_Wait"), 20);
    EXPECT_FLOAT_EQ(spherical_eye_rating::Disp_Time, 2);
    EXPECT_EQ(ctl("lblT_Wait", 0).text(), "2");
    EXPECT_FALSE(ctl("cmdPause").visible());
    EXPECT_EQ(Form1.caption(), fw::Pro_Date + "    R.Kasumi    spherical_eye_rating の Form1    (SI 単位)(重力 単位)");
}

}  // namespace
