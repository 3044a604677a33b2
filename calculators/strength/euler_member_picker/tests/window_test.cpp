// The main window driven as a user drives it: entry and its refusals, the
// calculation, the two orders, adoption, the empty list and the read-me.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "euler_member_picker.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/page.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace euler_member_picker;

constexpr pm::Colour kRed = 0xFF;

class PickerWindowTest : public WindowFixture {
protected:
    PickerWindowTest() : WindowFixture(Form1) {}

    std::string result(int i) { return ctl("lblRes", i).visible() ? ctl("lblRes", i).text() : ""; }
    bool focused(int row) { return focus() == &ctl("txtInp", row); }

    // The list texts drawn in red.
    std::vector<std::string> redTexts() {
        std::vector<std::string> out;
        for (const pm::Primitive& t : page_queries::drawn(Form1, page_queries::Kind::Text))
            if (t.colour == kRed) out.push_back(t.text);
        return out;
    }
};

TEST_F(PickerWindowTest, TheDefaultsNeedImin787) {
    rows({"", "", ""});
    EXPECT_TRUE(ctl("cmdCalc").visible());
    EXPECT_EQ(guidance(1, 2), (std::vector<std::string>{"訂正がなければ 計算 を ｸﾘｯｸして下さい",
                                                        "指定した行が赤色になり、見やすくなります"}));
    click("cmdCalc");
    EXPECT_EQ(result(1), "所要 Imin =  7.87 (cm^4)");
    EXPECT_EQ(result(2), "許容圧縮応力 = 140 (N/mm^2) で計算しています");
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(fw::nCALC, 1);
    EXPECT_TRUE(services().boxes.empty());
    // Every listed section carries at least the buckling load.
    ASSERT_GT(fw::Ri_MAX, 0);
    for (int i = 1; i <= fw::Ri_MAX; ++i) EXPECT_GE(fw::O_(i, 10), 10000 * 0.995) << fw::O_Txt(i, 2);
    EXPECT_TRUE(page_queries::hasText(Form1, "Type = 1    Type = 2    Type = 3    Type = 4    Type = 5"));
}

// A new value after a calculation calculates again at once; type 4 over
// 3000 mm under 50000 N needs 10.8 cm^4.
TEST_F(PickerWindowTest, ANewValueRecalculatesWithoutTheButton) {
    menu(2);
    row(1, "4");
    row(2, "3000");
    row(3, "50000");
    EXPECT_EQ(fw::nCALC, 4);
    EXPECT_EQ(result(1), "所要 Imin =  10.8 (cm^4)");
    row(1, "5");
    row(2, "1500");
    row(3, "20000");
    EXPECT_EQ(result(1), "所要 Imin =  .553 (cm^4)");
    EXPECT_FALSE(ctl("cmdCalc").visible());
}

// A type, length or load of zero or below, or a number beyond single
// precision, is refused at input: the box keeps the focus, nothing is
// calculated, the program goes on.
TEST_F(PickerWindowTest, ZeroNegativeAndHugeValuesAreRefusedAtInput) {
    struct Case {
        int row;
        const char* typed;
        const char* prompt;
    };
    // clang-format off
    const Case cases[] = {
        {1, "0",     " 支持 Type(1～5) = 0 です\r\r適正値を入力して下さい"},
        {2, "-5",    " L 取り付け長さ =  -5  です\r\r適正値を入力して下さい"},
        {3, "0",     " Pk 座屈荷重 = 0 です\r\r適正値を入力して下さい"},
        {3, "1E+40", " Pk 座屈荷重 =  1E+40  です\r\r適正値を入力して下さい"},  // as typed
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        menu(1);
        services().boxes.clear();
        for (int i = 1; i < c.row; ++i) row(i, "");
        row(c.row, c.typed);
        ASSERT_EQ(services().boxes.size(), 1u);
        EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
        EXPECT_EQ(services().boxes[0].prompt, c.prompt);
        EXPECT_TRUE(focused(c.row));
        EXPECT_EQ(fw::nCALC, 0);
    }
}

// A box changed without Enter is read by the next calculation: a zero
// there is refused as at input, and the search never sees it.
TEST_F(PickerWindowTest, AZeroLeftInABoxIsRefusedByTheCalculation) {
    menu(2);
    ctl("txtInp", 2).setText("0");
    row(3, "20000");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Inp_NG");
    EXPECT_TRUE(focused(2));
    EXPECT_EQ(result(1), "");
    EXPECT_TRUE(page_queries::hasText(Form1, "Type = 1    Type = 2    Type = 3    Type = 4    Type = 5"));
}

// Values outside the usual ranges are confirmed: Cancel keeps the box, OK
// takes the value. A type beyond 5 then stops the calculation with its
// message; a valid type shows the button again.
TEST_F(PickerWindowTest, AnUnusualValueIsConfirmedAndABadTypeStops) {
    services().answers = {svc::kAnswerCancel};
    row(1, "7");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "txtInp_KeyPress");
    EXPECT_TRUE(focused(1));
    row(1, "7");
    row(2, "");
    row(3, "");
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 3u);
    EXPECT_EQ(services().boxes[2].title, "Sub Calc");
    EXPECT_EQ(services().boxes[2].prompt, "Type =  7");
    EXPECT_FALSE(ctl("cmdCalc").visible());
    EXPECT_EQ(result(1), "");
    EXPECT_EQ(fw::nCALC, 0);
    row(1, "2");
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(result(1), "所要 Imin =  1.97 (cm^4)");
}

// After a stopped recalculation an order button lists nothing of the
// inputs before.
TEST_F(PickerWindowTest, AStoppedCalculationLeavesNoOldList) {
    menu(2);
    row(1, "9");  // confirmed
    ASSERT_EQ(prompts().back(), "Type =  9");
    click("cmdPrint", 2);
    EXPECT_EQ(prompts().back(), "プリントする結果がありません");
    EXPECT_FALSE(page_queries::hasText(Form1, "価格順に表示中"));
    EXPECT_FALSE(ctl("lblUse").visible());
}

// Values confirmed far outside the usual ranges may leave no finite,
// positive Imin (a load that vanishes in single precision, a length whose
// square overflows it): a message, and the search is never asked. A load
// below the smallest normal single (1E-45) is refused as typed instead.
TEST_F(PickerWindowTest, ARequirementBeyondSinglePrecisionStops) {
    struct Case {
        const char* L;
        const char* Pk;
        const char* title;
        const char* prompt;
    };
    const Case cases[] = {
        {"0.001", "1.2E-38", "Sub Calc", "所要 Imin = 0   入力値を見直して下さい"},
        {"1E+30", "10000", "Sub Calc", "所要 Imin = 1.#INF   入力値を見直して下さい"},
        {"2000", "1E-45", "Sub Inp_NG", "1E-45  です\r\r適正値を入力して下さい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        menu(1);
        services().boxes.clear();
        rows({"", c.L, c.Pk});
        click("cmdCalc");
        // The unusual values confirmed, then the stop (or the refusal).
        ASSERT_FALSE(services().boxes.empty());
        EXPECT_EQ(services().boxes.back().title, c.title);
        const std::string& prompt = services().boxes.back().prompt;
        EXPECT_EQ(prompt.substr(prompt.size() - std::min(prompt.size(), std::string(c.prompt).size())), c.prompt);
        EXPECT_EQ(result(1), "");
        EXPECT_EQ(fw::Ri_MAX, 0);
    }
}

// The load no section carries: the message, the result lines and the
// picture stay.
TEST_F(PickerWindowTest, AnEmptyListSaysSo) {
    rows({"", "", "1E+07"});
    click("cmdCalc");
    ASSERT_EQ(services().boxes.size(), 2u);  // the unusual load confirmed, then the list
    EXPECT_EQ(services().boxes[1].title, "Private Sub Print_R");
    EXPECT_EQ(services().boxes[1].prompt, "プリントする結果がありません");
    EXPECT_NE(result(1), "");
    EXPECT_FALSE(ctl("lblUse").visible());
    EXPECT_TRUE(page_queries::hasText(Form1, "Type = 1    Type = 2    Type = 3    Type = 4    Type = 5"));
}

// Material order sorts by family code with a rule between families; price
// order by price. The buttons, the title and guidance lines 5 and 6 swap.
TEST_F(PickerWindowTest, TheTwoOrders) {
    menu(2);
    const int n = fw::Ri_MAX;
    ASSERT_GE(n, 20);
    EXPECT_FALSE(ctl("cmdPrint", 1).enabled());
    EXPECT_TRUE(ctl("cmdPrint", 2).enabled());
    EXPECT_TRUE(page_queries::hasText(Form1, "材質順に表示中"));
    EXPECT_EQ(guidance(5, 6),
              (std::vector<std::string>{"現在は材料順に表示されていますが", "価格順表示 を クリックしてみて下さい"}));
    for (int i = 2; i <= n; ++i) EXPECT_LE(fw::O_(i - 1, 0), fw::O_(i, 0)) << i;
    click("cmdPrint", 2);
    EXPECT_TRUE(ctl("cmdPrint", 1).enabled());
    EXPECT_FALSE(ctl("cmdPrint", 2).enabled());
    EXPECT_TRUE(page_queries::hasText(Form1, "価格順に表示中"));
    EXPECT_FALSE(page_queries::hasText(Form1, "材質順に表示中"));
    EXPECT_EQ(guidance(5, 6),
              (std::vector<std::string>{"現在は価格順に表示されていますが", "材料順表示 を クリックしてみて下さい"}));
    for (int i = 2; i <= n; ++i) EXPECT_LE(fw::O_(i - 1, 7), fw::O_(i, 7)) << i;
    // Every fifth row by price stands lower: rows 5 to 6 are 1.3 pitches apart.
    const float pitch = fw::Row_Y(3) - fw::Row_Y(2);
    EXPECT_NEAR(fw::Row_Y(6) - fw::Row_Y(5), 1.3f * pitch, 0.01f);
    EXPECT_NEAR(fw::Row_Y(7) - fw::Row_Y(6), pitch, 0.01f);
    // One adopt button beside each row.
    for (int i = 1; i <= n; ++i) EXPECT_FLOAT_EQ(ctl("optUse", i).top(), fw::Row_Y(i)) << i;
    EXPECT_FALSE(ctl("optUse", n + 1).visible());
    // The order stays through a recalculation, and a reset brings back material.
    row(3, "12000");
    EXPECT_TRUE(page_queries::hasText(Form1, "価格順に表示中"));
    menu(1);
    EXPECT_EQ(Display_Order, 1);
}

// Row 3 adopted in price order is red; back in material order no row is.
TEST_F(PickerWindowTest, AnAdoptionIsRedInItsOwnDisplayOnly) {
    menu(2);
    click("cmdPrint", 2);
    const std::string size = fw::O_Txt(3, 2);
    click("optUse", 3);
    const std::vector<std::string> red = redTexts();
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red[1], size);
    EXPECT_EQ(red.size(), 10u);  // the name, the size and eight values
    click("cmdPrint", 1);
    EXPECT_TRUE(redTexts().empty());
}

TEST_F(PickerWindowTest, AnUnknownGuidanceKeyIsReported) {
    Sousa("txtinp2");  // letters in either case
    EXPECT_EQ(guidance(1, 1), (std::vector<std::string>{"L 取り付け長さ を 入力して下さい"}));
    Sousa("Nothing");
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].title, "Sub Sousa");
    EXPECT_EQ(services().boxes[0].prompt, "Nothing の 文字が ない");
}

// Each read-me line stands 3.75 mm plus its gap (at least 1) below the
// one before, written 4 mm above the running line.
TEST_F(PickerWindowTest, TheReadMeLinesStepDown) {
    menu(3);
    const pm::Page& page = fw::Form_Read_Me;
    const pm::Primitive* title = page_queries::textNamed(page, "傾斜材 (例 : リフト の ア－ム)");
    const pm::Primitive* first = page_queries::textNamed(page, "垂直負荷Fは,ラジアル荷重Prと,軸荷重Pkに分解します。");
    const pm::Primitive* fourth = page_queries::textNamed(page, "柱の長さL,Pkで 座屈計算をします。");
    const pm::Primitive* third =
        page_queries::textNamed(page, "柱の長さL,PrとIx,Zxで 曲げによる撓みと応力の計算をし、");
    const pm::Primitive* data = page_queries::textNamed(page, "材料のデ－タ");
    ASSERT_TRUE(title && first && third && fourth && data);
    EXPECT_FLOAT_EQ(title->x1, 95);
    EXPECT_NEAR(first->y1 - title->y1, 3.75 + 2, 1e-3);
    EXPECT_NEAR(fourth->y1 - third->y1, 3.75 + 1, 1e-3);
    EXPECT_FLOAT_EQ(data->x1, 25);
    EXPECT_TRUE(title->font.bold && title->font.underline);
    EXPECT_EQ(title->colour, kRed);
}

}  // namespace
