#include <cmath>
#include <string>
#include <vector>

#include "bearing_reference/form_rem.h"
#include "bearings/tapered_roller_catalog.h"
#include "cone_single_sizer.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using bearings::BeaT_;
using cone_single_sizer::Form1;

std::string trimmed(const std::string& t) {
    const auto a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

class SizerWindow : public WindowFixture {
protected:
    SizerWindow() : WindowFixture(Form1) {}
    // The defaults, each taken by Enter on its empty row.
    void defaults() { rows({"", "", "", "", ""}); }
    void calculate() { click("cmdCalc"); }
};

// Fr 2000, Fa 3000, bore 20, 100 rpm, 1000 h.
TEST_F(SizerWindow, WorkedExample) {
    // The search starts at the first 20 mm bore, row 7 (E32004J).
    ASSERT_EQ(BeaT_(7, 2), 20);
    ASSERT_LT(BeaT_(6, 2), 20);
    EXPECT_EQ(trimmed(bearings::BeaTm_(7, 1)), "E32004J");
    EXPECT_EQ(cone_single_sizer::searchBearing(2000, 3000, 20, 100, 0), 7);
    EXPECT_EQ(cone_single_sizer::searchBearing(2000, 3000, 20, 100, 1000), 24);

    const cone_single_sizer::Life l = cone_single_sizer::lifeOf(24, 2000, 3000, 100);
    EXPECT_FLOAT_EQ(l.X, 0.4f);
    EXPECT_FLOAT_EQ(l.Y, 0.73f);
    EXPECT_EQ(l.Pr, 2990);
    EXPECT_FLOAT_EQ(l.L10, 6.29f);
    EXPECT_EQ(l.Lh, 1050);
    // The closed form before rounding: C 5190, P 2990, n 100.
    ASSERT_EQ(BeaT_(24, 9), 5190);
    const double L10 = std::pow(5190.0 / 2990.0, 10.0 / 3.0);
    EXPECT_NEAR(L10, 6.2852, 5e-5);
    EXPECT_NEAR(L10 * 1e6 / (60 * 100), 1047.5, 0.05);

    defaults();
    calculate();
    EXPECT_TRUE(page_queries::hasText(Form1, "Data No. = 24"));
    EXPECT_TRUE(page_queries::hasText(Form1, "呼び = E30306DJ   "));
    EXPECT_TRUE(page_queries::hasText(Form1, "d = 30(mm)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "Cr = 5190(kgf)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "e =0.83"));
    EXPECT_TRUE(page_queries::hasText(Form1, "Y2 =0.73"));
    EXPECT_TRUE(page_queries::hasText(Form1, "寿命 = 1050(h)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "1年 300(日), 1日 1(h) 運転で 3.33(年)の寿命"));
    // 21 sweep rows; the first without axial load, the last at the full Fa.
    ASSERT_EQ(fw::Ri_MAX, 21);
    const float first[] = {0, 0, 1, 0, 2000, 1000};
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(fw::R_(1, j), first[j - 1]) << j;
    const float last[] = {3000, 1.5f, .4f, .73f, 2990, 2200, 6.29f, 1050};
    for (int j = 1; j <= 8; ++j) EXPECT_FLOAT_EQ(fw::R_(21, j), last[j - 1]) << j;
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(services().boxes.empty());
}

TEST_F(SizerWindow, SearchEdges) {
    // A minimum bore of 75 starts at row 101 (E32915J).
    EXPECT_EQ(cone_single_sizer::searchBearing(2000, 3000, 75, 100, 0), 101);
    EXPECT_EQ(trimmed(bearings::BeaTm_(101, 1)), "E32915J");
    // Fa / Fr exactly e (row 155: e 0.35) takes X 1, Y 0.
    ASSERT_FLOAT_EQ(BeaT_(155, 12), 0.35f);
    const cone_single_sizer::Life l = cone_single_sizer::lifeOf(155, 100, 35, 100);
    EXPECT_EQ(l.X, 1);
    EXPECT_EQ(l.Y, 0);
    // No bearing meets the requirement: "No = 156", only the years line.
    rows({"10000", "10000", "", "", "100000"});
    calculate();
    ASSERT_EQ(prompts(), std::vector<std::string>{"No = 156"});
    EXPECT_EQ(services().boxes[0].title, "Calc_2");
    EXPECT_EQ(page_queries::texts(Form1).size(), 1u);
    EXPECT_TRUE(page_queries::hasText(Form1, "1年 300(日), 1日 1(h) 運転で 333(年)の寿命"));
}

// No axial load: one sweep row, finite graphs, and the calculation ends.
TEST_F(SizerWindow, NoAxialLoad) {
    rows({"", "0", "", "", ""});
    calculate();
    EXPECT_EQ(fw::Ri_MAX, 1);
    EXPECT_EQ(fw::R_(1, 1), 0);
    EXPECT_EQ(fw::R_(1, 5), 2000);
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "#"));
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(services().boxes.empty());
}

// Refused and doubtful entries: the message, the focus back in the row,
// the page as it was.
TEST_F(SizerWindow, BadInput) {
    defaults();
    calculate();
    const auto drawn = Form1.displayList().size();
    const struct {
        int row;
        const char* text;
        int answer;  // 0: refused, else the answer to the OK/Cancel question
        const char* prompt;
    } cases[] = {
        {1, "0", 0, " Fr ﾗｼﾞｭｱﾙ荷重 = 0 です\r\r適正値を入力して下さい"},
        {3, "10", 0, " 軸受 内径 min =  10  です\r\r軸受 内径 min は 15 ～ 75 mm\r\r適正値を入力して下さい"},
        {3, "80", 0, " 軸受 内径 min =  80  です\r\r軸受 内径 min は 15 ～ 75 mm\r\r適正値を入力して下さい"},
        {4, "0", 0, " 回転速度 = 0 です\r\r適正値を入力して下さい"},
        {4, "-5", 0, " 回転速度 =  -5  です\r\r適正値を入力して下さい"},
        {5, "0", 0, " 所要寿命 = 0 です\r\r適正値を入力して下さい"},
        {1, "20000", svc::kAnswerCancel, " Fr ﾗｼﾞｭｱﾙ荷重 = 20000 でも  OK ?"},
        {4, "5", svc::kAnswerCancel, " 回転速度 = 5 でも  OK ?"},
        {5, "50", svc::kAnswerCancel, " 所要寿命 = 50 でも  OK ?"},
    };
    for (const auto& c : cases) {
        services().boxes.clear();
        if (c.answer) services().answers.push_back(c.answer);
        row(c.row, c.text);
        EXPECT_EQ(prompts(), std::vector<std::string>{c.prompt}) << c.row << " " << c.text;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.text;
        EXPECT_EQ(Form1.displayList().size(), drawn) << c.text;
        EXPECT_EQ(fw::nCALC, 1);
    }
    // A negative load keeps its size; once calculated, an accepted change
    // recalculates at once.
    rows({"2000", "3000", "20", "100", "1000"});
    services().boxes.clear();
    const int calculations = fw::nCALC;
    row(2, "-1500");
    EXPECT_EQ(trimmed(ctl("txtInp", 2).text()), "1500");
    EXPECT_EQ(fw::nCALC, calculations + 1);
    EXPECT_EQ(fw::R_(21, 1), 1500);
    EXPECT_TRUE(services().boxes.empty());
}

// The routine no operation reaches: the bearing of the bar's number drawn
// and listed; the bar stays hidden.
TEST_F(SizerWindow, NumberBarDrawsTheChosenBearing) {
    ctl("vscNo").setValue(17);
    ctl("vscNo").setValue(24);
    EXPECT_FALSE(ctl("vscNo").visible());
    EXPECT_EQ(trimmed(ctl("lblNo", 3).text()), "呼び E30306DJ");
    EXPECT_EQ(ctl("lblNo", 4).text(), "Cr  = 5190");
    EXPECT_EQ(ctl("lblNo", 5).text(), "Cor = 5630");
    EXPECT_EQ(ctl("lblNo", 8).text(), "Y2  = .73");
    // The inner ring's back face at page x 90, the outer ring's at 90 + T.
    const auto faceAt = [](double x) {
        for (const auto& p : page_queries::drawn(Form1, page_queries::Kind::Line))
            if (std::fabs(p.x1 - x) < 1e-3 && std::fabs(p.x2 - x) < 1e-3 && p.y1 != p.y2) return true;
        return false;
    };
    EXPECT_TRUE(faceAt(90));
    EXPECT_TRUE(faceAt(90 + BeaT_(24, 4)));
    // Only the bearing chosen last.
    EXPECT_EQ(page_queries::textCount(Form1, "T = 20.75"), 1);
    EXPECT_EQ(page_queries::textCount(Form1, "T = 18.25"), 0);
}

// "Cor" lists the catalog sorted by Cor; "消す" returns to the input rows.
TEST_F(SizerWindow, ListingSortedByCor) {
    click("optSort", 10);
    EXPECT_TRUE(page_queries::hasText(Form1, "Cor で Sort"));
    EXPECT_TRUE(page_queries::hasText(Form1, " 4/4 頁"));
    EXPECT_FALSE(ctl("txtInp", 1).visible());
    for (int i = 2; i <= 155; ++i) EXPECT_LE(fw::O_(i - 1, 10), fw::O_(i, 10)) << i;
    click("optData", 0);
    EXPECT_TRUE(ctl("txtInp", 1).visible());
    EXPECT_TRUE(Form1.displayList().empty());
}

// The reference tables on their page; back, the results as they were.
TEST_F(SizerWindow, ReferencePageAndBack) {
    menu(2);
    const auto drawn = Form1.displayList().size();
    menu(4);
    EXPECT_EQ(fw::PubObj, &bearing_reference::Form_Rem);
    EXPECT_TRUE(page_queries::hasText(bearing_reference::Form_Rem, "荷重係数"));
    click(bearing_reference::Form_Rem, "mnu_Form_Rem", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
    EXPECT_EQ(Form1.displayList().size(), drawn);
    EXPECT_TRUE(page_queries::hasText(Form1, "寿命 = 1050(h)"));
}

}  // namespace
