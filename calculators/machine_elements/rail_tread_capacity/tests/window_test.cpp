// The wheel-on-rail window driven as a user drives it.
#include <gtest/gtest.h>

#include <optional>

#include <cmath>
#include <string>

#include "fw/form2.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/text_metrics.h"
#include "rail_tread_capacity.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace rail_tread_capacity;

class RailWindowTest : public WindowFixture {
protected:
    RailWindowTest() : WindowFixture(Form1) {}
    std::string result(int i) { return ctl("lblRem", i).text(); }
    bool tableShown() { return page_queries::hasText(Form1, "Hr"); }
};

TEST_F(RailWindowTest, StartShowsTheChartNoteAndConverter) {
    EXPECT_TRUE(page_queries::hasText(Form1, "HRC = 60 の 時 HB = 652"));
    EXPECT_EQ(ctl("lblVsc1", 1).text(), "40  369");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_FALSE(ctl("vscT_Wait").visible());
    ctl("vsc1").setValue(60);
    EXPECT_EQ(ctl("lblVsc1", 1).text(), "60  652");
}

TEST_F(RailWindowTest, SampleShowsResultsButNoTable) {
    menu(1);
    EXPECT_EQ(result(1), "ﾚｰﾙ  硬度 = 206 (HB)");
    EXPECT_EQ(result(2), "ﾎｲｰﾙ 硬度 = 456 (HB)");
    EXPECT_EQ(result(3), "許容面圧圧縮応力 = 85.7 (kgf/mm^2)");
    EXPECT_EQ(result(4), "許容ﾎｲｰﾙ荷重     = 2000 (kgf)");
    EXPECT_FALSE(tableShown());
    EXPECT_FALSE(ctl("cmdPause").visible());
    click("cmdCalc");
    EXPECT_TRUE(tableShown());
    EXPECT_TRUE(page_queries::hasText(Form1, "Hw"));
    EXPECT_TRUE(page_queries::hasText(Form1, " 56 "));
}

TEST_F(RailWindowTest, TypedRowsThenCalculate) {
    rows({"10", "50", "100", "20"});
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(result(4), "許容ﾎｲｰﾙ荷重     = 2000 (kgf)");
    // Once calculated, a completed row recalculates at once.
    row(4, "40");
    EXPECT_EQ(result(4), "許容ﾎｲｰﾙ荷重     = 4000 (kgf)");
}

TEST_F(RailWindowTest, BadValuesAreRefusedAndTheResultsStay) {
    menu(1);
    struct Case {
        int row;
        const char* text;
        int answer;
        const char* prompt;
    };
    for (const Case c :
         {Case{1, "0", svc::kAnswerOk, " ﾚｰﾙ  硬度 = 0 です"}, Case{2, "-1", svc::kAnswerOk, " ﾎｲｰﾙ 硬度 =  -1  です"},
          Case{1, "0.5", svc::kAnswerCancel, " ﾚｰﾙ  硬度 = .5 でも  OK ?"},
          Case{3, "20000", svc::kAnswerCancel, " ﾎｲｰﾙ 直径 = 20000 でも  OK ?"},
          Case{4, "abc", svc::kAnswerOk, " ﾎｲｰﾙ 巾 = 0 です"}}) {
        services().boxes.clear();
        services().answers.push_back(c.answer);
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.text;
        EXPECT_EQ(services().boxes[0].prompt.rfind(c.prompt, 0), 0u) << services().boxes[0].prompt;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row));
        EXPECT_EQ(result(4), "許容ﾎｲｰﾙ荷重     = 2000 (kgf)") << c.text;
    }
}

TEST_F(RailWindowTest, GraphBeforeAnyInputCountsEmptyRowsAsZero) {
    click("cmdDraw");
    EXPECT_EQ(result(1), "ﾚｰﾙ  硬度 = 182 (HB)");
    EXPECT_EQ(result(3), "許容面圧圧縮応力 = 44 (kgf/mm^2)");
    EXPECT_EQ(result(4), "許容ﾎｲｰﾙ荷重     = 0 (kgf)");
    // Both charts drawn, each with its key: the wheel hardnesses and the
    // diameters from 20 mm.
    EXPECT_TRUE(page_queries::hasText(Form1, "ﾎｲｰﾙ 硬度 Hw (HB)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "ﾎｲｰﾙ 直径 D (mm)"));
    EXPECT_TRUE(page_queries::hasText(Form1, "20"));
}

TEST_F(RailWindowTest, DataSheetOnTheSecondWindow) {
    click("cmdData");
    EXPECT_EQ(fw::PubObj, &fw::Form2);
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "旧JIS 30,37kg"));
    EXPECT_TRUE(page_queries::hasText(fw::Form2, "SS400"));
    click(fw::Form2, "mnu_Form2", 1);
    EXPECT_EQ(fw::PubObj, &Form1);
}

TEST_F(RailWindowTest, PrintingHidesTheButtonsOnlyWhilePrinting) {
    menu(1);
    services().printed.clear();
    menu(3);
    ASSERT_EQ(services().printed.size(), 1u);
    const std::string& printed = services().printed[0].dump;
    for (const char* name : {"cmdCalc", "cmdData", "cmdDraw"}) {
        EXPECT_EQ(printed.find(std::string("CommandButton ") + name), std::string::npos) << name;
        EXPECT_TRUE(ctl(name).visible()) << name;
    }
}

TEST_F(RailWindowTest, AdoptClickMarksTheRowAndShowsTheButtons) {
    menu(1);
    click("cmdCalc");
    optUse_Click(3);
    EXPECT_EQ(Use_Row, 3);
    EXPECT_TRUE(ctl("lblUse").visible());
    EXPECT_NEAR(ctl("lblUse").left(), 12, 1e-6);
    EXPECT_NEAR(ctl("lblUse").top(), 75, 1e-6);
    EXPECT_TRUE(ctl("optUse", 13).visible());
    EXPECT_EQ(guidance(1, 1)[0], "文字訂正");
}

TEST_F(RailWindowTest, EmptyTableIsNotPrinted) {
    fw::Ri_MAX = 0;
    fw::R_(0, 0) = 0;
    Print_R(0);
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Private Sub Print_R");
}

// The load graph's Y labels below 1 ton stand on their lines: the plot
// runs from y 167 (0.1 ton) up 2 decades of D = 56.25 mm, a label's top
// 1.5 mm above its line, so label v stands at 165.5 - D log10(v / 0.1).
// Each is 2.82 mm high (size 8) and stands at least one and a half label
// heights over the one under it: on decades this short .6, .8 and .9 are
// left out. The title of the graph keeps clear of the hardness converter's
// readout beside it.
TEST_F(RailWindowTest, LoadGraphLabelsStandApart) {
    menu(1);
    click("cmdDraw");
    const double D = 56.25, height = 2.82;
    struct Label {
        const char* text;
        double v;
    };
    // clang-format off
    const Label labels[] = {{" .1", 0.1}, {" .2", 0.2}, {" .3", 0.3}, {" .4", 0.4}, {" .5", 0.5}, {" .7", 0.7}};
    // clang-format on
    auto find = [](const char* text) {
        std::optional<pm::Primitive> t;  // a copy: drawn() returns a new list
        for (const pm::Primitive& p : page_queries::drawn(Form1, page_queries::Kind::Text))
            if (p.text == text && p.x1 > 100 && p.x1 < 112) t = p;
        return t;
    };
    double below = 1e9;
    for (const Label& l : labels) {
        const std::optional<pm::Primitive> t = find(l.text);
        ASSERT_TRUE(t.has_value()) << l.text;
        EXPECT_NEAR(t->y1, 165.5 - D * std::log10(l.v / 0.1), 0.01) << l.text;
        EXPECT_LE(t->y1 + 1.5 * height, below) << l.text << " crowds the label under it";
        below = t->y1;
    }
    for (const char* left : {" .6", " .8", " .9"}) EXPECT_FALSE(find(left).has_value()) << left;
    const pm::Primitive* title = page_queries::textNamed(Form1, "許容荷重 (ton) / ﾎｲｰﾙ有効接触巾 10(mm)");
    ASSERT_NE(title, nullptr);
    const double titleRight = title->x1 + pm::textWidth(title->text, title->font.size);
    EXPECT_LT(titleRight, ctl("lblVsc1", 1).left());
    EXPECT_LT(titleRight, ctl("lblVsc1", 0).left());
}

}  // namespace
