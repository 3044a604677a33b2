#include <string>
#include <vector>

#include "bearing_reference/form_rem.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "groove_single_sizer.h"
#include "page_queries.h"
#include "window_fixture.h"

namespace {

using groove_single_sizer::Form1;

class SingleSizerWindow : public WindowFixture {
protected:
    SingleSizerWindow() : WindowFixture(Form1) {}
    void TearDown() override { bearing_reference::Form_Rem.unload(); }

    // Shock "殆ど 無し", load factor 1, static safety 1, then the rows.
    void choose(int shock = 1, int factor = 1, int safety = 2) {
        click("optTyp", shock);
        click("optEf" + std::to_string(shock), factor);
        click("optEfo", safety);
    }
    bool shows(std::string_view text) const { return page_queries::hasText(Form1, text); }
    // Column 2 (series 62) of the sheet, rows 1..18.
    static std::vector<float> column62() {
        std::vector<float> out;
        for (int r = 1; r <= 18; ++r) out.push_back(fw::O_(r, 2));
        return out;
    }
};

// The catalog's examples: 6208 in the 62 column.
TEST_F(SingleSizerWindow, SamplesShow6208) {
    menu(3);  // Sample 2: Fa 184
    const std::vector<float> withFa{6208,  40,    80,   18,    1,   2970, 1820, 326,  184,
                                    .101f, .298f, .56f, 1.47f, 454, 326,  280,  7180, 5.58f};
    EXPECT_EQ(column62(), withFa);
    EXPECT_TRUE(shows("ｶﾀﾛｸﾞの (例2) ｽﾗｽﾄ負荷の ある時の ｻﾝﾌﾟﾙ です"));
    EXPECT_TRUE(shows("Sample 1  をｸﾘｯｸしてみて下さい"));
    EXPECT_EQ(fw::nCALC, 1);

    menu(2);  // Sample 1: no axial load
    const std::vector<float> noFa{6208, 40, 80, 18, 1, 2970, 1820, 326, 0, 0, 0, 1, 0, 326, 326, 756, 19400, 5.58f};
    EXPECT_EQ(column62(), noFa);
    EXPECT_TRUE(shows("ｶﾀﾛｸﾞの (例1) ｽﾗｽﾄ負荷の ない時の ｻﾝﾌﾟﾙ です"));
    EXPECT_TRUE(shows("呼び が 6208 の列が ｻﾝﾌﾟﾙと同じﾃﾞｰﾀです"));

    // 再入力: the notes go with the sheet, the choices are asked afresh.
    menu(1);
    EXPECT_FALSE(shows("呼び が 6208 の列が ｻﾝﾌﾟﾙと同じﾃﾞｰﾀです"));
    EXPECT_EQ(groove_single_sizer::Typ_Shock, -2);
    EXPECT_EQ(fw::nCALC, 0);
}

TEST_F(SingleSizerWindow, ChoicesThenRowsThenCalculate) {
    EXPECT_EQ(guidance(1, 1)[0], "ショック を 指定して下さい");
    choose();
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    rows({"", "", "", "", ""});
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(fw::O_(1, 2), 6208);
    EXPECT_EQ(fw::O_(17, 2), 7180);
    // Another shock class: no sheet until its load factor is chosen.
    click("optTyp", 2);
    EXPECT_EQ(groove_single_sizer::Ef, -2);
    EXPECT_TRUE(ctl("fraEf", 2).visible());
    EXPECT_FALSE(ctl("fraEf", 1).visible());
    EXPECT_EQ(fw::nCALC, 1);
    click("optEf2", 3);  // 1.4
    EXPECT_EQ(fw::nCALC, 2);
    EXPECT_EQ(fw::O_(8, 2), 456);  // 1.4 x 326
    EXPECT_EQ(fw::O_(9, 2), 258);  // 1.4 x 184
}

TEST_F(SingleSizerWindow, NoBoreThatLargeMarksEveryColumn) {
    choose();
    services().answers.push_back(svc::kAnswerOk);  // a bore above 100 is asked for
    rows({"", "", "250", "", ""});
    click("cmdCalc");
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(fw::O_(2, s), 200) << s;
        EXPECT_EQ(fw::O_(17, s), 0) << s;
    }
    EXPECT_EQ(page_queries::textCount(Form1, "採用不可"), 3);
    EXPECT_EQ(page_queries::textCount(Form1, "寿命不足"), 3);
}

// A speed of 0 passes the row only after OK; the candidate table refuses
// it, and the sheet shown before is not printed again as the new result.
TEST_F(SingleSizerWindow, RefusedSpeedStopsTheCalculation) {
    menu(3);
    ASSERT_TRUE(shows(" 6208 "));
    services().boxes.clear();
    services().answers.push_back(svc::kAnswerOk);
    row(4, "0");
    ASSERT_EQ(services().boxes.size(), 2u);
    EXPECT_EQ(services().boxes[1].title, "cBeaBa_1");
    EXPECT_EQ(services().boxes[1].prompt, "軸回転数 = 0");
    EXPECT_FALSE(shows(" 6208 "));
    EXPECT_FALSE(page_queries::hasTextContaining(Form1, "寿命 (hr)"));
    // A speed again: the sheet is back.
    row(4, "650");
    EXPECT_TRUE(shows(" 6208 "));
}

// Refused and questioned entries after a calculation: the message, the
// focus back in the row, the sheet as it was.
TEST_F(SingleSizerWindow, BadEntries) {
    struct Case {
        int row;
        const char* typed;
        int answer;  // 0: refused outright
        const char* title;
    };
    const Case cases[] = {
        {1, "0", 0, "Sub Inp_NG"},
        {1, "-326", 0, "Sub Inp_NG"},
        {2, "-1", 0, "Sub Inp_NG"},
        {3, "-40", 0, "Sub Inp_NG"},
        {4, "-650", 0, "Sub Inp_NG"},
        {5, "0", 0, "Sub Inp_NG"},
        {5, "-1", 0, "Sub Inp_NG"},
        {1, "5", svc::kAnswerCancel, "txtInp_KeyPress"},
        {4, "3000", svc::kAnswerCancel, "txtInp_KeyPress"},
        {2, "1e39", 0, "Sub Inp_NG"},  // beyond any number
    };
    menu(3);
    const std::vector<float> sheet = column62();
    const int calculations = fw::nCALC;
    for (const Case& c : cases) {
        services().boxes.clear();
        if (c.answer) services().answers.push_back(c.answer);
        row(c.row, c.typed);
        ASSERT_EQ(services().boxes.size(), 1u) << c.row << " " << c.typed;
        EXPECT_EQ(services().boxes[0].title, c.title) << c.row << " " << c.typed;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row)) << c.row << " " << c.typed;
        EXPECT_EQ(fw::nCALC, calculations) << c.row << " " << c.typed;
        EXPECT_EQ(column62(), sheet);
        EXPECT_TRUE(shows(" 6208 "));
    }
}

TEST_F(SingleSizerWindow, ReferencePages) {
    menu(4);
    EXPECT_EQ(fw::PubObj, &bearing_reference::Form_Rem);
    EXPECT_TRUE(page_queries::hasText(bearing_reference::Form_Rem, "深溝玉軸受の選定の公式"));
}

}  // namespace
