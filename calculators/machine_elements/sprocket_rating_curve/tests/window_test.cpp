#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "chains/chain_capacity.h"
#include "chains/chain_catalog.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "sprocket_rating_curve.h"
#include "window_fixture.h"

namespace {

using namespace sprocket_rating_curve;
using page_queries::hasText;
using page_queries::hasTextContaining;

constexpr const char* kNote = "比較の都合上 回転数max は 350 にしています (#240 の時 Nmax=350)";

class Window : public WindowFixture {
protected:
    Window() : WindowFixture(Form1) {}

    void scroll(const char* bar, int value) { pm::user::scrollTo(ctl(bar), value); }
    // optNo index of a chain No.
    void chooseChain(int No) {
        const int nos[] = {25, 35, 40, 50, 60, 80, 100, 120, 140, 160, 180, 200, 240};
        for (int i = 1; i <= 13; ++i)
            if (nos[i - 1] == No) click("optNo", i);
    }
    std::string result(int i) { return ctl("lblRes", i).text(); }
};

TEST_F(Window, StartAsksForAChainNo) {
    EXPECT_EQ(guidance(1, 3), (std::vector<std::string>{
                                  "呼び番号 を 指定して下さい",
                                  "",
                                  "ﾏｳｽの矢印を 呼び番号 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい",
                              }));
    EXPECT_FALSE(ctl("lblRes", 0).visible());
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(ctl("lblZ", 2).text(), "歯数 9");
    EXPECT_EQ(ctl("lblN", 2).text(), "回転速度 50");
    // Teeth and speed alone compute nothing.
    scroll("vscZ", 17);
    scroll("vscN", 100);
    EXPECT_EQ(fw::nCALC, 0);
    EXPECT_EQ(ctl("lblN", 2).text(), "回転速度 100");
    EXPECT_TRUE(page_queries::texts(Form1).empty());
}

// No. 40, 1 strand, Z 17, N 100: PM = .768 kW in the label and in No. 40's
// comparison row, which is red.
TEST_F(Window, No40WorkedExample) {
    scroll("vscZ", 17);
    scroll("vscN", 100);
    chooseChain(40);
    EXPECT_EQ(result(0), "ﾁｪｰﾝ 列数 =  1");
    EXPECT_EQ(result(1), "PM = 伝動能力 =  .768 (kw)");
    EXPECT_FLOAT_EQ(fw::O_(3, 1), 40);
    EXPECT_FLOAT_EQ(fw::O_(3, 3), 69.12f);  // 12.7 / sin(180 / 17)
    EXPECT_FLOAT_EQ(fw::O_(3, 5), 12.8f);   // 69.12 / 2 / 1000 x 370
    EXPECT_FLOAT_EQ(fw::O_(3, 6), 1.31f);   // 12.8 x 100 / 974
    EXPECT_FLOAT_EQ(fw::O_(3, 7), .768f);
    EXPECT_FLOAT_EQ(fw::O_(3, 8), 1.71f);
    EXPECT_EQ(Comparison_Rows, 13);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(hasText(Form1, " 1列   小ｽﾌﾟﾛｹｯﾄ歯数 =  17   小ｽﾌﾟﾛｹｯﾄ回転速度 =  100 (rpm) の 時"));
    EXPECT_FALSE(hasText(Form1, kNote));
    EXPECT_EQ(guidance(1, 1)[0], "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
    EXPECT_EQ(ctl("lblN", 3).text(), " 10");
    EXPECT_EQ(ctl("lblN", 4).text(), " 1400");
}

// No. 25 fits from 50 rpm: choosing it with the bar at 20 pulls the bar to
// 50, and the page is computed once, at 50 (Z 9: .0173 kW).
TEST_F(Window, ChainRangePullsTheSpeedInOnce) {
    scroll("vscN", 20);
    chooseChain(25);
    EXPECT_EQ(ctl("vscN").value(), 50);
    EXPECT_EQ(ctl("lblN", 2).text(), "回転速度 50");
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_FLOAT_EQ(N, 50);
    EXPECT_EQ(result(1), "PM = 伝動能力 =  .0173 (kw)");
    EXPECT_EQ(page_queries::textCount(Form1, "ﾁｪｰﾝ"), 1);  // one table drawn
    // No. 240 ends at 350 rpm: from 3000 the bar comes down once.
    scroll("vscN", 3000);
    EXPECT_EQ(fw::nCALC, 2);
    chooseChain(240);
    EXPECT_EQ(ctl("vscN").value(), 350);
    EXPECT_EQ(fw::nCALC, 3);
    EXPECT_EQ(ctl("lblN", 3).text(), " 5");
    EXPECT_EQ(ctl("lblN", 4).text(), " 350");
}

// Above 350 rpm the labels keep the bar's speed; the table, its heading
// line and every row use 350, and the note says so.
TEST_F(Window, ComparisonStopsAt350) {
    chooseChain(40);
    scroll("vscN", 500);
    EXPECT_FLOAT_EQ(PM, chains::FN_Chain_PM(40, 1, 9, 500));
    EXPECT_EQ(result(1), "PM = 伝動能力 = " + fw::NumTextSigned(chains::FN_Chain_PM(40, 1, 9, 500)) + " (kw)");
    EXPECT_FLOAT_EQ(fw::O_(3, 7), chains::FN_Chain_PM(40, 1, 9, 350));
    EXPECT_TRUE(hasText(Form1, kNote));
    EXPECT_TRUE(hasTextContaining(Form1, "小ｽﾌﾟﾛｹｯﾄ回転速度 =  350 (rpm) の 時"));
    scroll("vscN", 350);
    EXPECT_FALSE(hasText(Form1, kNote));
}

// Every row recomputed from the catalog: Dp, T_Fc, P_Fc = Kr T_Fc N / 974,
// PM and their ratio, for several strands, sprockets and speeds.
TEST_F(Window, ComparisonRowsFollowTheirFormulas) {
    chooseChain(60);
    const float kr[] = {1, 1.7f, 2.5f, 3.3f, 3.9f, 4.6f};
    struct Case {
        int retu, z, n;
    };
    for (const Case& c : {Case{1, 9, 10}, Case{2, 17, 100}, Case{4, 30, 350}, Case{6, 45, 900}}) {
        click("optRetu", c.retu);
        scroll("vscZ", c.z);
        scroll("vscN", c.n);
        const double n = std::min(c.n, 350);
        ASSERT_EQ(Comparison_Rows, 13);
        for (int k = 1; k <= 13; ++k) {
            const int r = k + 2;
            const double p = chains::Chain_(r, 2);
            const float Dp = fw::Pround(p / std::sin(M_PI / c.z), 2);
            const float T = fw::Pround_Sig(Dp / 2.0 / 1000 * chains::Chain_(r, 10), 3);
            const float P = fw::Pround_Sig(kr[c.retu - 1] * T * n / 974, 3);
            const float pm = chains::FN_Chain_PM(static_cast<int>(chains::Chain_(r, 1)), c.retu, c.z, n);
            const std::string at = "row " + std::to_string(k) + " strands " + std::to_string(c.retu);
            EXPECT_FLOAT_EQ(fw::O_(k, 3), Dp) << at;
            EXPECT_FLOAT_EQ(fw::O_(k, 5), T) << at;
            EXPECT_NEAR(fw::O_(k, 6), P, std::abs(P) * 1e-6) << at;
            EXPECT_FLOAT_EQ(fw::O_(k, 7), pm) << at;
            EXPECT_NEAR(fw::O_(k, 8), fw::Pround_Sig(P / pm, 3), 1e-5 + std::abs(P / pm) * 1e-2) << at;
        }
    }
}

// The step option alone only changes how far the arrows move.
TEST_F(Window, SpeedStepDoesNotRecalculate) {
    chooseChain(40);
    const int before = fw::nCALC;
    const std::string page = page_queries::textsJoined(Form1);
    click("optVsc", 3);
    EXPECT_EQ(fw::nCALC, before);
    EXPECT_EQ(page_queries::textsJoined(Form1), page);
    EXPECT_EQ(ctl("vscN").smallChange(), 50);
    pm::user::scrollBy(ctl("vscN"), false, -1);
    EXPECT_EQ(ctl("vscN").value(), 100);
    EXPECT_EQ(fw::nCALC, before + 1);
}

// Values a bar cannot take are held at its ends; nothing is asked.
TEST_F(Window, BarsHoldTheirRanges) {
    chooseChain(35);
    struct Case {
        const char* bar;
        int to, held;
    };
    const Case cases[] = {{"vscZ", 0, 9},  {"vscZ", -40, 9}, {"vscZ", 1000, 45},
                          {"vscN", 0, 50}, {"vscN", -1, 50}, {"vscN", 99999, 2100}};
    for (const Case& c : cases) {
        scroll(c.bar, c.to);
        EXPECT_EQ(ctl(c.bar).value(), c.held) << c.bar << " " << c.to;
        EXPECT_GT(PM, 0) << c.bar << " " << c.to;
    }
    EXPECT_TRUE(services().boxes.empty());
}

// 再入力 keeps the choices and computes again at once; the guidance of an
// unknown key is refused without touching the page.
TEST_F(Window, ReInputAndGuidance) {
    chooseChain(80);
    click("optRetu", 2);
    menu(1);
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_EQ(Retu, 2);
    EXPECT_EQ(result(0), "ﾁｪｰﾝ 列数 =  2");
    const std::string page = page_queries::textsJoined(Form1);
    Sousa("Zzz");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Sousa");
    EXPECT_EQ(services().boxes[0].prompt, "Zzz の 文字が ない");
    EXPECT_EQ(services().boxes[0].style, svc::kCritical);
    EXPECT_EQ(page_queries::textsJoined(Form1), page);
}

// The coefficient sheet only in guidance mode; its lines state the
// formula's own coefficients.
TEST_F(Window, CoefficientSheet) {
    menu(6);
    EXPECT_FALSE(fw::Form_Read_Me.visible());
    menu(0);
    menu(6);
    ASSERT_TRUE(fw::Form_Read_Me.visible());
    EXPECT_TRUE(hasText(fw::Form_Read_Me, "伝動能力 = Kr * A * N ^ B * Z ^ (C * N ^ D)  (kw)"));
    EXPECT_TRUE(hasText(fw::Form_Read_Me, kCoefLines[12]));
    EXPECT_TRUE(hasText(fw::Form_Read_Me, kStrandLines[5]));
    for (int i = 0; i < 13; ++i) {
        const chains::CapacityFit& fit = chains::capacityFits()[static_cast<std::size_t>(i)];
        std::istringstream line(kCoefLines[i]);
        float No, A, B, C, D, lo, hi;
        line >> No >> A >> B >> C >> D >> lo >> hi;
        EXPECT_EQ(No, fit.No);
        EXPECT_FLOAT_EQ(A, fit.A) << fit.No;
        EXPECT_FLOAT_EQ(B, fit.B) << fit.No;
        EXPECT_FLOAT_EQ(C, fit.C) << fit.No;
        EXPECT_FLOAT_EQ(D, fit.D) << fit.No;
        EXPECT_EQ(lo, fit.Nmin);
        EXPECT_EQ(hi, fit.Nmax);
    }
    for (int retu = 1; retu <= 6; ++retu) {
        const std::string line = kStrandLines[retu - 1];
        EXPECT_FLOAT_EQ(static_cast<float>(std::stod(line.substr(line.find('=') + 1))), chains::strandFactor(retu));
    }
}

}  // namespace
