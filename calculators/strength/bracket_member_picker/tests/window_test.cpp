// What the cantilever window does differently from its two-support twin:
// its rows, the load checks of a fixed end, the sample with its adopted
// page, the list keys and the blank menu entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "page_queries.h"
#include "pm/user_input.h"
#include "window_test.h"

namespace {

using bracket_member_picker::Form1;

const std::string kRetry = "\r\r適正値を入力して下さい";

TEST_F(WindowTest, StartsWithFourRowsAndTheLengthRowOnTheSketch) {
    EXPECT_EQ(fw::nInp, 4);
    const float defaults[] = {1000, 140, 0, 250};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(fw::Inp_Def(i), defaults[i - 1]) << i;
    EXPECT_EQ(Form1.find("txtInp", 5), nullptr);
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(ctl("txtInp", 1).left(), 59);
    EXPECT_EQ(ctl("txtInp", 1).top(), 17);
    EXPECT_EQ(guidance()[0], "梁長さ mm を 入力して下さい");
    EXPECT_EQ(guidance()[1], "");
    EXPECT_FALSE(ctl("Timer1").enabled());
    EXPECT_EQ(ctl("optTyp", 3).text(), "ﾓ-ﾒﾝﾄ 荷重");
    EXPECT_EQ(section_selection::Load_Typ, -2);
}

TEST_F(WindowTest, RowsRefuseAskOrReplaceAsTheirRulesSay) {
    struct Case {
        int row;
        const char* text;
        std::string box;     // the message shown, "" for none
        const char* stored;  // the box afterwards
        bool movesOn;
    };
    // Earlier rows take their defaults (a 1000 mm cantilever).
    const Case cases[] = {
        {1, "0", "梁長さ mm = 0 です" + kRetry, "0", false},
        {1, "-500", "梁長さ mm =  -500  です" + kRetry, "-500", false},
        {1, "3000", "", "3000", true},
        {1, "3001", "梁長さ mm = 3001 でも  OK ?", "3001", true},
        {2, "0", "", " 140", true},
        {2, "4", "応力N/mm^2 = 4 でも  OK ?", "4", true},
        {2, "5", "", "5", true},
        {2, "-140", "応力N/mm^2 =  -140  です" + kRetry, "-140", false},
        {3, "0", "", " 3.3", true},
        {3, "0.7", "", "0.7", true},
        {3, "6.7", "", "6.7", true},
        {3, "0.6", "撓み mm = .6 でも  OK ?", "0.6", true},
        {3, "-4", "撓み mm =  -4  です" + kRetry, "-4", false},
        {4, "0", "", " 300", true},
        {4, "500", "", "500", true},
        {4, "501", "細長比 = 501 でも  OK ?", "501", true},
    };
    for (const Case& c : cases) {
        Form1.unloadQuietly();
        Form1.show();
        services().boxes.clear();
        for (int i = 1; i < c.row; ++i) row(i, "");
        row(c.row, c.text);
        EXPECT_EQ(prompts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.row << " " << c.text;
        EXPECT_EQ(ctl("txtInp", c.row).text(), c.stored) << c.row << " " << c.text;
        EXPECT_EQ(focus() != &ctl("txtInp", c.row), c.movesOn) << c.row << " " << c.text;
    }
}

TEST_F(WindowTest, TheLengthRowDrawsTheCantileverAndTheReferenceUsesItsThreeHundredth) {
    row(1, "1500");
    EXPECT_EQ(beam_si::U45, 1500);
    EXPECT_EQ(page_queries::texts(Form1), std::vector<std::string>{"1500"});
    row(2, "");
    EXPECT_EQ(fw::Ref_Txt(1), "たわみmax が不明の時は たわみ率 1/300 の時の  5 を参考にして下さい");
    EXPECT_EQ(fw::Ref_Txt(2), "数値を入れずに Enter を ｸﾘｯｸ すると たわみ率 1/300 の時の  5 が 入力 されます");
}

// The reference box of the stress and slenderness rows as each takes the focus.
TEST_F(WindowTest, StressAndSlendernessRowsShowTheirReferences) {
    row(1, "1500");
    EXPECT_EQ(fw::Ref_Txt(1), "応力max は 140 が 普通     最大でも　160");
    EXPECT_EQ(fw::Ref_Txt(2), "数値を入れずに Enter を ｸﾘｯｸ すると 140 が 入力 されます");
    EXPECT_EQ(fw::Ref_Txt(3), "");
    row(2, "");
    row(3, "");
    EXPECT_EQ(fw::Ref_Txt(1), "細長比max は梁の軸方向にｽﾗｽﾄ負荷がある時に必要");
    EXPECT_EQ(fw::Ref_Txt(2), "ｽﾗｽﾄ負荷のある時  max250 がよい");
    EXPECT_EQ(fw::Ref_Txt(3), "ｽﾗｽﾄ負荷のない時　Enter を ｸﾘｯｸ すると 250 が 入力 されます");
}

TEST_F(WindowTest, LoadsAtTheFixedEndBeyondTheFreeEndAndTheThirtyFirst) {
    rows({"", "", "", ""});
    click("optTyp", 1);
    enter("txtInp_E", 1, "5000");
    enter("txtInp_E", 2, "0");  // the fixed end
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷位置 = 0 です" + kRetry});
    EXPECT_EQ(fw::Ei_MAX, 0);
    // Beyond the free end: asked, and after OK drawn with a line from x 100.
    services().boxes.clear();
    enter("txtInp_E", 2, "1200");
    EXPECT_EQ(prompts(), std::vector<std::string>{"負荷位置 = 1200 でも  OK ?"});
    ASSERT_EQ(fw::Ei_MAX, 1);
    EXPECT_EQ(page_queries::linesBetween(Form1, 100, 34, 116, 34).size(), 1u);
    // A moment at the fixed end is taken.
    click("optTyp", 3);
    enter("txtInp_E", 1, "200");
    enter("txtInp_E", 2, "0");
    EXPECT_EQ(fw::Ei_MAX, 2);
    // The list holds 30 loads; the 31st is refused and nothing changes.
    click("optTyp", 1);
    while (fw::Ei_MAX < 30) {
        enter("txtInp_E", 1, "100");
        enter("txtInp_E", 2, "500");
    }
    services().boxes.clear();
    enter("txtInp_E", 1, "100");
    enter("txtInp_E", 2, "500");
    EXPECT_EQ(fw::Ei_MAX, 30);
    ASSERT_FALSE(services().boxes.empty());
    EXPECT_EQ(services().boxes.back().prompt.rfind("負荷 は 30 個 まで です", 0), 0u);
}

TEST_F(WindowTest, TheSampleAdoptsRowThreeForTheCantileverPage) {
    menu(2);
    EXPECT_EQ(fw::Ei_MAX, 5);
    EXPECT_EQ(bracket_member_picker::Y_max, 4);
    ASSERT_GE(fw::Ri_MAX, 3);
    EXPECT_EQ(fw::I_Use, 3);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    EXPECT_TRUE(ctl("lblRes", 2).visible());
    EXPECT_EQ(ctl("lblRes", 2).text(), "応力と撓みは材料の自重を含みます");
    // The page reads the printed copy of the list.
    EXPECT_EQ(fw::O_Txt(3, 2), fw::R_Txt(3, 1));
    EXPECT_EQ(fw::O_(3, 19), fw::R_(3, 19));
    EXPECT_EQ(guidance()[4], "赤色で表示している行が 指定したデ－タ です");
    click("cmdDraw");
    EXPECT_EQ(fw::PubObj, &bracket_member_picker::Form3);
    const std::vector<std::string> texts = page_queries::texts(bracket_member_picker::Form3);
    EXPECT_NE(std::find(texts.begin(), texts.end(), fw::R_Txt(3, 1)), texts.end());
}

TEST_F(WindowTest, ANewSearchKeepsTheAdoptedSizeOrDropsIt) {
    menu(2);
    const std::string adopted = fw::R_Txt(fw::I_Use, 1);
    // The slenderness limit entered again searches again at once: the size
    // stays adopted.
    const int before = fw::nCALC;
    row(4, "250");
    EXPECT_EQ(fw::nCALC, before + 1);
    ASSERT_GT(fw::I_Use, 0);
    EXPECT_EQ(fw::R_Txt(fw::I_Use, 1), adopted);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    // A lower stress limit: the size stays adopted only while the list holds it.
    row(2, "20");
    bool listed = false;
    for (int i = 1; i <= fw::Ri_MAX; ++i) listed = listed || fw::R_Txt(i, 1) == adopted;
    EXPECT_EQ(fw::I_Use > 0, listed);
    EXPECT_EQ(ctl("cmdDraw").visible(), listed);
}

TEST_F(WindowTest, EscapeListsByMaterialAgain) {
    menu(2);
    click("cmdPrint", 2);
    EXPECT_EQ(bracket_member_picker::Sort_Mode, 2);
    pm::user::key(ctl("txtEsc"), pm::kKeyEscape);
    EXPECT_EQ(bracket_member_picker::Sort_Mode, 1);
    EXPECT_EQ(ctl("lblRes", 1).text(), "材質順に表示");
}

TEST_F(WindowTest, BlankMenuEntriesDoNothing) {
    rows({"", "", "", ""});
    for (int n : {6, 7}) {
        menu(n);
        EXPECT_TRUE(Form1.loaded()) << n;
        EXPECT_EQ(fw::Ei_MAX, 0) << n;
        EXPECT_TRUE(services().boxes.empty()) << n;
    }
}

TEST_F(WindowTest, PrintingLeavesTheDrawAndAddButtonsOutAndBringsThemBack) {
    menu(2);
    menu(4);
    ASSERT_EQ(services().printed.size(), 1u);
    EXPECT_TRUE(ctl("cmdDraw").visible());
    EXPECT_TRUE(ctl("cmdAdd").visible());
}

}  // namespace
