/*
 * Checks how a guide key is turned into the help lines of a window. showGuide() looks the key up
 * in a table; a match runs the entry's function, which fills the numbered lines, and these go to
 * the lblSousa labels with blank ones hidden. An entry may also fill Ref_Txt for the reference box
 * or move the focus to txtEsc. An unknown key raises a message box, returns false and leaves the
 * earlier lines in place. The page is loaded before guides are shown or the focus is set.
 */
#include "fw/guidance.h"

#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "main_window_support.h"

namespace {

// A window's key table as the beam windows write theirs: input rows by
// prefix with a line built from the row's default at call time, keys that
// park the focus first, and a line of blanks that stays hidden.
const fw::GuideTable& windowTable() {
    // Built once and handed out by const reference, so a test that needs other settings has to
    // change a copy.
    static const fw::GuideTable table{
        .entries = {{.key = "txtInp",
                     .prefix = true,
                     .lines =
                         [](const std::string& key, fw::GuideLines& g) {
                             // The row number follows the six letters of the prefix and may have
                             // two digits. The default is read when the guide runs, so a later
                             // change of Inp_Def appears in the text.
                             const int row = static_cast<int>(fw::Val(key.substr(6, 2)));
                             g(1) = "行 " + std::to_string(row) + " を 入力して下さい";
                             g(3) = "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(fw::Inp_Def(row)) +
                                    " が 入力 されます";
                         }},
                    {.key = "End_Inp",
                     .focusToEsc = true,
                     .lines = fw::fixedLines({"変更がなければ 計算 を ｸﾘｯｸして下さい", "   "})},
                    {.key = "Ref",
                     .lines =
                         [](const std::string&, fw::GuideLines& g) {
                             g(2) = "参考";
                             fw::Ref_Txt(1) = "応力max は 140 が 普通";
                         }}},
        .title = "Private Sub Sousa",
    };
    return table;
}

using Guidance = MainWindowTest;

TEST_F(Guidance, KnownKeysWriteTheirLinesAndShowOnlyTheNonBlankOnes) {
    page.load();
    fw::Inp_Def(2) = 1000;
    // Left over from an earlier guide. It must be wiped before the new one is built, or the
    // reference box would open with old text.
    fw::Ref_Txt(4) = "前の参考";
    // The opposite of the wanted result: the heading label 0 is hidden and the unused label 5 is
    // shown, so both have to change.
    for (int i = 0; i <= 6; ++i) ctl(fw::names::lblSousa, i).setVisible(i == 5);
    page.setFocus(ctl(fw::names::txtInp, 1));

    EXPECT_TRUE(fw::showGuide(windowTable(), "txtInp2"));
    EXPECT_TRUE(ctl(fw::names::lblSousa, 0).visible());
    EXPECT_EQ(ctl(fw::names::lblSousa, 1).text(), "行 2 を 入力して下さい");
    // The two blanks before 1000 are the one in the sentence and the place NumTextSigned keeps for
    // a sign.
    EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(), "数値を入れずに Enter を ｸﾘｯｸ すると  1000 が 入力 されます");
    const bool shown[] = {true, false, true, false, false, false};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(ctl(fw::names::lblSousa, i).visible(), shown[i - 1]) << i;
    EXPECT_EQ(fw::Ref_Txt(4), "");
    EXPECT_FALSE(ctl(fw::names::fraRef).visible());
    // An input row's guide leaves the focus where it is.
    EXPECT_EQ(page.focus(), page.find(fw::names::txtInp, 1));

    EXPECT_TRUE(fw::showGuide(windowTable(), "End_Inp"));
    EXPECT_EQ(page.focus(), page.find(fw::names::txtEsc));
    EXPECT_EQ(ctl(fw::names::lblSousa, 1).text(), "変更がなければ 計算 を ｸﾘｯｸして下さい");
    EXPECT_EQ(ctl(fw::names::lblSousa, 2).text(), "   ");
    EXPECT_FALSE(ctl(fw::names::lblSousa, 2).visible());
    EXPECT_EQ(ctl(fw::names::lblSousa, 3).text(), "");
    EXPECT_FALSE(ctl(fw::names::lblSousa, 3).visible());
    EXPECT_TRUE(services->boxes.empty());
}

TEST_F(Guidance, ReferenceLinesOfTheGuideShowInTheReferenceBox) {
    page.load();
    // One call does both steps: the entry stores the reference line and showGuide then opens the
    // box with it.
    EXPECT_TRUE(fw::showGuide(windowTable(), "Ref"));
    EXPECT_TRUE(ctl(fw::names::fraRef).visible());
    EXPECT_EQ(ctl(fw::names::lblRef).text(), "応力max は 140 が 普通");
}

TEST_F(Guidance, UnknownKeyIsReportedAndLeavesTheLines) {
    page.load();
    // Puts known lines on the labels first, so that the failed lookup below can be seen to leave
    // them alone.
    fw::showGuide(windowTable(), "End_Inp");
    page.setFocus(ctl(fw::names::txtInp, 1));

    EXPECT_FALSE(fw::showGuide(windowTable(), "Calc"));
    ASSERT_EQ(services->boxes.size(), 1u);
    EXPECT_EQ(services->boxes[0].prompt, "Calc の 文字が ない");
    EXPECT_EQ(services->boxes[0].title, "Private Sub Sousa");
    EXPECT_EQ(services->boxes[0].style, svc::kCritical);
    EXPECT_EQ(page.focus(), page.find(fw::names::txtEsc));
    EXPECT_EQ(ctl(fw::names::lblSousa, 1).text(), "変更がなければ 計算 を ｸﾘｯｸして下さい");
    EXPECT_TRUE(ctl(fw::names::lblSousa, 1).visible());

    // Keys compare exactly unless the entry says otherwise; a window may
    // leave the focus alone on an unknown key.
    fw::GuideTable strict = windowTable();
    strict.unknownFocusToEsc = false;
    strict.title = "Sub Sousa";
    page.setFocus(ctl(fw::names::txtInp, 1));
    EXPECT_FALSE(fw::showGuide(strict, "end_inp"));
    EXPECT_FALSE(fw::showGuide(strict, "TXTINP1"));
    EXPECT_EQ(page.focus(), page.find(fw::names::txtInp, 1));
    ASSERT_EQ(services->boxes.size(), 3u);
    EXPECT_EQ(services->boxes[2].title, "Sub Sousa");

    // The setting belongs to the single entry. TXTINP1, refused a moment ago, now matches the
    // prefix.
    strict.entries[0].anyCase = true;
    EXPECT_TRUE(fw::showGuide(strict, "TXTINP1"));
}

// The closing guides park the focus and show their one line.
TEST_F(Guidance, ClosingGuidesOfAWindow) {
    page.load();
    const fw::GuideTable table{.entries = {fw::toCalculateGuide(), fw::toMenuGuide("End_2")}, .title = "Sub Sousa"};
    for (auto [key, line] : {std::pair{"End_Inp", "変更がなければ 計算 を ｸﾘｯｸして下さい"},
                             std::pair{"End_2", "変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか を ｸﾘｯｸして下さい"}}) {
        // Set back for each key, otherwise the second pass would begin with the focus already on
        // txtEsc and prove nothing.
        page.setFocus(ctl(fw::names::txtInp, 1));
        EXPECT_TRUE(fw::showGuide(table, key));
        EXPECT_EQ(page.focus(), page.find(fw::names::txtEsc)) << key;
        EXPECT_EQ(ctl(fw::names::lblSousa, 1).text(), line);
        EXPECT_FALSE(ctl(fw::names::lblSousa, 2).visible());
    }
    // Having only the beginning of an entry's key is no match.
    EXPECT_FALSE(fw::showGuide(table, "End"));
}

}  // namespace
