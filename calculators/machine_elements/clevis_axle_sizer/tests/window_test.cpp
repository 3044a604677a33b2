// The pin window driven as a user drives it: both samples against the
// closed forms, the row checks and a search that finds no pin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "clevis_axle_sizer.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "page_queries.h"
#include "pins/pin_sizing.h"
#include "svc/headless.h"
#include "window_fixture.h"

namespace {

using namespace clevis_axle_sizer;

constexpr const char* kRodNote = "軸材料 は 油圧ｼﾘﾝﾀﾞ用 の ﾛｯﾄﾞ材 を 使用の事";

class PinWindowTest : public WindowFixture {
protected:
    PinWindowTest() : WindowFixture(Form1) {}
    bool shows(std::string_view text) { return page_queries::hasText(Form1, text); }
    // Counts the clearance captions on the page, which stand for the tables printed: 1 after a
    // sample, 0 when the search finds no pin.
    int tableRows() { return page_queries::textCount(Form1, "ｸﾘｱﾗﾝｽ"); }
};

// Bending, bearing pressure and shear of the chosen pin from its table,
// each within 0.5 % of the closed form (the table holds three figures).
void expectClosedForms(float P) {
    // The moment in column 5 is multiplied by 1000 to give kgf mm, so that 32 M / (pi D^3) comes
    // out in kgf/mm^2.
    const float D = pins::Pin_Res(1), B = pins::Pin_Res(2), M = pins::Pin_Res(5) * 1000;
    const float pi = 3.14159265f;
    EXPECT_NEAR(pins::Pin_Res(6), 32 * M / (pi * D * D * D), 0.005f * pins::Pin_Res(6));
    // Compared within a fixed 0.05 kgf/mm^2, where the other two allow a share of the value.
    EXPECT_NEAR(pins::Pin_Res(8), P / (B * D), 0.05f);
    // 0.7854 is pi / 4, so this is the mean shear over the section: 4000 kgf on a 35 mm pin gives
    // 4000 / 962.1 = 4.16 kgf/mm^2.
    EXPECT_NEAR(pins::Pin_Res(7), P / (0.7854f * D * D), 0.005f * pins::Pin_Res(7));
}

TEST_F(PinWindowTest, SampleIsTheCantileverOf35WithTheRodNote) {
    menu(2);
    EXPECT_EQ(Pin_Typ, 1);
    EXPECT_EQ(pins::Pin_Res(1), 35);
    EXPECT_TRUE(shows(" 35 "));
    EXPECT_TRUE(shows(" 18.3 "));
    EXPECT_TRUE(shows(kRodNote));
    expectClosedForms(4000);
    // One calculation only: the reset zeroes the count, and the kind click stops at the emptied
    // boxes before the sample calls Calc_Pin itself.
    EXPECT_EQ(fw::nCALC, 1);
}

TEST_F(PinWindowTest, Sample2IsThePinBetweenPlatesOf12) {
    menu(3);
    EXPECT_EQ(Pin_Typ, 2);
    EXPECT_EQ(fw::nInp, kBothEndsRows);
    // Row 7 exists only in the cantilever layout; six rows remain here.
    EXPECT_FALSE(ctl("txtInp", 7).visible());
    EXPECT_EQ(pins::Pin_Res(1), 12);
    EXPECT_TRUE(shows("ﾌﾞﾗｯｹﾄ 板厚 (mm)"));
    EXPECT_TRUE(shows(" 4.34 "));
    expectClosedForms(500);
}

// The ranges go by row number. A clearance of 0.05 stands in row 8 of the cantilever, below that
// row's 0.1, and asks; between plates it stands in row 6, whose range starts at 0.05, and passes.
TEST_F(PinWindowTest, ClearanceDefaultIsAskedOnlyInTheCantileverLayout) {
    click("optTYP", 1);
    rows({"4000", "50", "20", "5", "0.8", "0.1", "0.5", "0.05"});
    ASSERT_EQ(services().boxes.size(), 1u);
    EXPECT_EQ(services().boxes[0].prompt, " 隙間 / 内径 = .05 でも  OK ?");
    services().boxes.clear();
    // The reset empties the boxes while the page still holds the cantilever values, so the second
    // kind starts from blank rows.
    menu(1);
    click("optTYP", 2);
    rows({"500", "50", "20", "5", "0.8", "0.05"});
    EXPECT_TRUE(services().boxes.empty());
    // No calculation has run since the reset, so the last row brings up the button instead of a
    // result.
    EXPECT_TRUE(ctl("cmdCalc").visible());
    click("cmdCalc");
    EXPECT_EQ(pins::Pin_Res(1), 12);
}

// Rows 1 to 3 carry the flag that lets a blank take the default, written back padded to eight
// characters. Row 4 has no flag: its blank counts as 0 and is refused with one message.
TEST_F(PinWindowTest, EmptyFirstRowsTakeTheirDefaults) {
    click("optTYP", 1);
    rows({"", "", ""});
    EXPECT_EQ(ctl("txtInp", 1).text(), "     250");
    EXPECT_EQ(ctl("txtInp", 3).text(), "      20");
    row(4, "");
    EXPECT_EQ(focus(), &ctl("txtInp", 4));
    EXPECT_EQ(services().boxes.size(), 1u);
}

// A refusal returns from inputRowEnter before the next-step routine, so Calc_Pin never clears the
// page and the sample's 35 mm pin and table remain.
TEST_F(PinWindowTest, BadValuesAreRefusedAndTheTableStays) {
    menu(2);
    struct Case {
        int row;
        const char* text;
        const char* prompt;  // the start of the refusal
    };
    // 21 and 20.01 both lie above the bending limit of 20; the second shows that a small excess is
    // refused too.
    for (const Case c :
         {Case{1, "-3", " ﾋﾟﾝ 負荷"}, Case{2, "-5", " ﾍﾞｱﾘﾝｸﾞ 巾 max"}, Case{4, "0", " ﾍﾞｱﾘﾝｸﾞ許容面圧"},
          Case{3, "21", "ﾋﾟﾝ許容曲げ応力 は 20 (kgf/mm^2) 以下"}, Case{3, "20.01", "ﾋﾟﾝ許容曲げ応力 は 20"}}) {
        services().boxes.clear();
        row(c.row, c.text);
        ASSERT_FALSE(services().boxes.empty()) << c.text;
        // rfind from position 0 matches only at the start of the text, so the end of the message
        // is left open.
        EXPECT_EQ(services().boxes.back().prompt.rfind(c.prompt, 0), 0u) << services().boxes.back().prompt;
        EXPECT_EQ(focus(), &ctl("txtInp", c.row));
        EXPECT_EQ(tableRows(), 1) << c.text;
        EXPECT_EQ(pins::Pin_Res(1), 35);
    }
}

TEST_F(PinWindowTest, CancelOnAnUnusualValueKeepsTheBox) {
    menu(2);
    // 20000 is a possible load but above the usual 10000, so it raises a question rather than a
    // refusal, and this is the answer it gets.
    services().answers.push_back(svc::kAnswerCancel);
    row(1, "20000");
    EXPECT_EQ(focus(), &ctl("txtInp", 1));
    EXPECT_EQ(pins::Pin_Res(1), 35);
    EXPECT_EQ(tableRows(), 1);
}

TEST_F(PinWindowTest, ALoadNoPinCarriesShowsItsMessageAndNoTable) {
    menu(2);
    // The sample has already calculated once, so Enter on this row searches again without the
    // button.
    row(1, "500000");
    EXPECT_EQ(services().boxes.back().prompt, "in c_Pin_1     D = 100 でも仕様を満足しない ");
    EXPECT_EQ(tableRows(), 0);
    EXPECT_FALSE(shows(kRodNote));
    // The arcs belong to the explanatory figure, which Calc_Pin draws whether or not a diameter
    // was found.
    EXPECT_FALSE(page_queries::drawn(Form1, page_queries::Kind::Arc).empty());
}

TEST_F(PinWindowTest, ReadMeEntriesRunWhatTheirCaptionsSay) {
    menu(4);
    EXPECT_EQ(fw::PubObj, &fw::Form_Read_Me);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "(ex) AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA。"));
    menu(5);
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "6300 デ－タ"));
    EXPECT_TRUE(page_queries::hasText(fw::Form_Read_Me, "Ccccccccccccc"));
    // Emptied so that the count below covers this print command alone.
    services().printed.clear();
    menu(6);
    EXPECT_EQ(services().printed.size(), 1u);
}

TEST_F(PinWindowTest, AdoptClickMarksItsRowAndGuides) {
    menu(2);
    optUse_Click(3);
    EXPECT_EQ(Use_Row, 3);
    EXPECT_EQ(focus(), &ctl("txtEsc"));
    // Adopted rows are marked at their number plus 100, so row 3 is entry 103.
    EXPECT_EQ(fw::Row_Under(103), 1);
    EXPECT_EQ(fw::Row_Color(103), 1);
    EXPECT_EQ(guidance(1, 1)[0], "変更ががなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい");
}

}  // namespace
