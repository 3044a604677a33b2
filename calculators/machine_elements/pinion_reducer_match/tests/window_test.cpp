#include <cmath>
#include <string>
#include <vector>

#include "drawing/kit_state.h"
#include "drawing/scale.h"
#include "fw/form2.h"
#include "fw/state.h"
#include "gear_drives/reducer_selection.h"
#include "page_queries.h"
#include "pinion_reducer_match.h"
#include "svc/services.h"
#include "window_fixture.h"

namespace {

using namespace pinion_reducer_match;

class PinionWindow : public WindowFixture {
protected:
    PinionWindow() : WindowFixture(Form1) {}

    bool shown(std::string_view name, int index = -1) { return ctl(name, index).visible(); }
    int adoptButtonsShown() {
        int n = 0;
        for (int i = 1; i <= 50; ++i) n += shown("optUse", i) ? 1 : 0;
        return n;
    }
    void sample() { menu(2); }
    void chooseOptions() {
        click("optHz", 60);
        click("optGendouki", 1);
        click("optHidouki", 2);
    }
    // The value printed on the assembly page on the line of a row title.
    static std::string valueBeside(const pm::Page& page, std::string_view title) {
        const pm::Primitive* t = page_queries::textNamed(page, title);
        if (!t) return "(no title)";
        for (const pm::Primitive& p : page_queries::drawn(page, pm::Primitive::Kind::Text))
            if (std::fabs(p.y1 - t->y1) < .01 && p.x1 > t->x1 + 20 && p.x1 < t->x1 + 50) return p.text;
        return "(no value)";
    }
};

// The guidance asks for the frequency, then the driver's and the driven
// machine's shocks, then the first empty row.
TEST_F(PinionWindow, GuidanceOrder) {
    EXPECT_EQ(guidance(1, 1)[0], "周波数 を 指定して下さい");
    click("optHz", 60);
    EXPECT_EQ(guidance(1, 1)[0], "原動機側からの負荷 を 指定して下さい");
    click("optGendouki", 1);
    EXPECT_EQ(guidance(1, 1)[0], "被動機械 を 指定して下さい");
    click("optHidouki", 2);
    EXPECT_EQ(ctl("lblkF_NHG").text(), "負荷係数 =  1.25");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(guidance(1, 1)[0], "負荷ﾄﾙｸ を 入力して下さい");
}

// Row 4 refuses 8, takes 8.5 without asking and asks for 120.
TEST_F(PinionWindow, ShaftDiameterRow) {
    chooseOptions();
    rows({"8", "20", "150"});
    row(4, "8");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    row(4, "8.5");
    EXPECT_EQ(services().boxes.size(), 1u);
    row(4, "120");
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[1].title, "txtInp_KeyPress");
}

// Sample: 60 Hz, uniform driver, medium shock (kF 1.25), the defaults, and
// the calculation at once: 13 pinions to adopt, no 作図 yet.
TEST_F(PinionWindow, SampleCalculatesAtOnce) {
    sample();
    EXPECT_NE(ctl("optHz", 60).value(), 0);
    EXPECT_NE(ctl("optGendouki", 1).value(), 0);
    EXPECT_NE(ctl("optHidouki", 2).value(), 0);
    EXPECT_FLOAT_EQ(win.kF, 1.25f);
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(inputValue(i), std::vector<float>({8, 20, 150, 30})[i - 1]);
    EXPECT_EQ(adoptButtonsShown(), 13);
    EXPECT_FALSE(shown("cmdDraw"));
    EXPECT_EQ(ctl("lblTor_2_e").text(), "所要ﾄﾙｸ = 負荷係数×負荷ﾄﾙｸ = 10 (kgf*m)");
    EXPECT_TRUE(page_queries::hasText(Form1, "正面 ﾓｼﾞｭｰﾙ =  1.5"));
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 駆動側 ギア の 採用 の ○ で 歯数を指定して下さい");
}

// Filled in by hand, the window asks for 計算 and shows that button; it
// starts the first calculation, and later changes recalculate.
TEST_F(PinionWindow, HandFilledWindowCalculatesFromTheButton) {
    chooseOptions();
    rows({"8", "20", "150", "30"});
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ 計算 を ｸﾘｯｸして下さい");
    EXPECT_EQ(adoptButtonsShown(), 0);
    ASSERT_TRUE(shown("cmdCalc"));
    EXPECT_EQ(ctl("cmdCalc").text(), "計算");
    click("cmdCalc");
    EXPECT_EQ(adoptButtonsShown(), 13);
    EXPECT_FALSE(shown("cmdCalc"));
    click("optHidouki", 1);  // kF 1: Treq 8
    EXPECT_EQ(ctl("lblTor_2_e").text(), "所要ﾄﾙｸ = 負荷係数×負荷ﾄﾙｸ = 8 (kgf*m)");
}

// After an adoption a changed load recalculates, takes the adoption away
// and hides 作図 until a pinion is adopted again.
TEST_F(PinionWindow, RecalculationClearsTheAdoption) {
    sample();
    click("optUse", 1);
    EXPECT_TRUE(shown("cmdDraw"));
    EXPECT_EQ(win.adopted, 1);
    row(1, "12");
    EXPECT_EQ(win.adopted, 0);
    EXPECT_FALSE(shown("cmdDraw"));
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(ctl("optUse", i).value(), 0) << i;
    EXPECT_EQ(ctl("lblTor_2_e").text(), "所要ﾄﾙｸ = 負荷係数×負荷ﾄﾙｸ = 15 (kgf*m)");
}

// 印刷 leaves 作図 off the printed page and as visible as before.
TEST_F(PinionWindow, PrintLeavesTheDrawButtonOff) {
    sample();
    click("optUse", 2);
    menu(5);
    ASSERT_EQ(services().printed.size(), 1u);
    EXPECT_EQ(services().printed[0].dump.find("cmdDraw"), std::string::npos);
    EXPECT_TRUE(shown("cmdDraw"));
}

// Refused and cancelled values change nothing; a value confirmed with OK
// beyond the calculation's limits stops it with its message, the page and
// the adoption as they were; the program goes on.
TEST_F(PinionWindow, BadInputKeepsThePageAndTheAdoption) {
    sample();
    click("optUse", 3);
    const std::size_t drawn = Form1.displayList().size();
    struct Case {
        int row;
        const char* text;
        int answer;  // to the confirmation, when one is asked
        const char* title;
        const char* prompt;  // "" for a box not checked by its text
    };
    const Case cases[] = {
        {1, "0", svc::kAnswerOk, "Sub Inp_NG", ""},
        {1, "-3", svc::kAnswerOk, "Sub Inp_NG", ""},
        {1, "abc", svc::kAnswerOk, "Sub Inp_NG", ""},
        {4, "8", svc::kAnswerOk, "Sub Inp_NG", ""},
        {1, "60", svc::kAnswerCancel, "txtInp_KeyPress", ""},
        {3, "301", svc::kAnswerOk, "Private Sub Calc_1", "負荷側 歯先径 max  301"},
        {4, "120", svc::kAnswerOk, "Private Sub Calc_1", "負荷側 軸径  120"},
        {2, "5000", svc::kAnswerOk, "Private Sub Calc_1", "負荷 回転速度  5000"},
    };
    for (const Case& c : cases) {
        services().boxes.clear();
        services().answers.push_back(c.answer);
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.text;
        EXPECT_EQ(services().boxes.back().title, c.title) << c.text;
        if (*c.prompt) {
            EXPECT_EQ(services().boxes.back().prompt, c.prompt);
        }
        EXPECT_EQ(Form1.displayList().size(), drawn) << c.text;
        EXPECT_EQ(win.adopted, 3) << c.text;
        EXPECT_TRUE(shown("cmdDraw")) << c.text;
        services().answers.clear();
        // The earlier value back for the next case.
        const char* const earlier[] = {"", "8", "20", "150", "30"};
        row(c.row, earlier[c.row]);
        click("optUse", 3);
    }
}

// Load 80 confirmed with OK, kF 2.25, Do max 246: Treq 180 exceeds module
// 3.0's 172; the message, the focus to row 3, no pinion table.
TEST_F(PinionWindow, ShortModuleThreeStopsTheCalculation) {
    sample();
    click("optGendouki", 3);
    click("optHidouki", 3);
    row(3, "246");
    services().boxes.clear();
    row(1, "80");
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[0].title, "txtInp_KeyPress");
    EXPECT_EQ(services().boxes[1].title, "Private Sub Calc");
    EXPECT_EQ(services().boxes[1].prompt,
              "m = 3.0 で 外径 =  246 では 所要ﾄﾙｸ を満足しない\r\r\r\r負荷側 外径 max を大きくして下さい\r\r"
              "外径 max は 246 (mm) です");
    EXPECT_EQ(focus(), &ctl("txtInp", 3));
    EXPECT_EQ(adoptButtonsShown(), 0);
    EXPECT_TRUE(page_queries::hasText(Form1, "負荷側 ギヤ"));
}

// Module 1.0 adopted (0.5 kgf m at 10 rpm, Do max 51) and no pinion bore
// takes a reducer's shaft: a message says so, no adopt buttons.
TEST_F(PinionWindow, AdoptedModuleWithoutPinion) {
    sample();
    click("optHidouki", 1);
    row(2, "10");
    row(3, "51");
    services().boxes.clear();
    row(1, ".5");
    ASSERT_EQ(prompts(),
              std::vector<std::string>{"正面 ﾓｼﾞｭｰﾙ =  1 の 駆動側 ギヤ に 減速機の軸が入る 穴径 のものが ない"});
    EXPECT_EQ(adoptButtonsShown(), 0);
    EXPECT_FALSE(shown("lblUse"));
    EXPECT_FALSE(shown("cmdDraw"));
    click("cmdDraw");  // hidden: nothing happens
    EXPECT_EQ(fw::PubObj, &Form1);
}

// The assembly of the first pinion: scale 1/4 (66 + 308 + 150 = 524 mm),
// its reducer CNVM05-5090-B; the driven gear m 1.5 Z 96 has no standard
// bore and is listed with Ds min 25; another pinion draws its own reducer.
TEST_F(PinionWindow, AssemblyDrawing) {
    EXPECT_FLOAT_EQ(drawing::gScale(1, 272 + 150, 5, 100, 1), 4);  // 422 / 165 = 2.56
    sample();
    click("optUse", 1);
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_FALSE(ctl(fw::Form2, "cmdPause").visible());
    EXPECT_FALSE(ctl(fw::Form2, "fraWait").visible());
    EXPECT_FLOAT_EQ(drawing::Ko, 4);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "Scale = 1 / 4"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "呼び CNVM05-5090-B  "));
    EXPECT_EQ(valueBeside(fw::Form2, "負荷 軸径     (mm)"), " 25 ");
    EXPECT_EQ(valueBeside(fw::Form2, "CC       (mm)"), " 105 ");
    EXPECT_EQ(valueBeside(fw::Form2, "出力軸径 (mm)"), " 28 ");
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "歯車 減速比 =  2.18"));

    click(fw::Form2, "mnu_Form2", 1);
    click("optUse", 13);
    click("cmdDraw");
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "呼び CNVM05-5100-B  "));
    EXPECT_FALSE(page_queries::hasText(fw::Form2, "呼び CNVM05-5090-B  "));
    EXPECT_EQ(valueBeside(fw::Form2, "減速比       "), " 87 ");
    EXPECT_EQ(valueBeside(fw::Form2, "出力軸径 (mm)"), " 32 ");
}

// The centre distance is measured to the flange end when the flange is the
// wider, else to the motor's far end.
TEST(CentreReference, FlangeOrMotor) {
    gear_drives::ReducerChoice r;
    r.U610 = 63;
    r.U611 = 308;
    r.Red_D = 140;
    r.Red_Motor_D = 124;
    EXPECT_FLOAT_EQ(centreReferenceX(r), 63);
    r.Red_Motor_D = 148;
    EXPECT_FLOAT_EQ(centreReferenceX(r), 308);
}

// The load-factor page: the table of service factors on the second window
// with its pause button and display-time frame hidden.
TEST_F(PinionWindow, LoadFactorPage) {
    menu(3);
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_FALSE(ctl(fw::Form2, "cmdPause").visible());
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "負荷係数"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "被動機械からの衝撃"));
    EXPECT_FLOAT_EQ(serviceFactor(3, 3), 2.25f);
    EXPECT_FLOAT_EQ(serviceFactor(2, 1), 1.25f);
    EXPECT_FLOAT_EQ(serviceFactor(0, 1), 0);
}

}  // namespace
