#include "fw/input_row_guide.h"

#include <gtest/gtest.h>

#include <vector>

#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

TEST(InputRowGuide, TrimsOnlyHalfWidthSpacesAtTheEnds) {
    EXPECT_EQ(fw::trimSpaces("  梁 全長 "), "梁 全長");
    EXPECT_EQ(fw::trimSpaces("   "), "");
    EXPECT_EQ(fw::trimSpaces(""), "");
    // Full-width spaces are different characters and stay, as does the space inside a caption.
    EXPECT_EQ(fw::trimSpaces("　全角　"), "　全角　");
}

TEST(InputRowGuide, AsksForTheRowByItsCaption) {
    svc::ScopedHeadless services;
    pm::Page page("Page",
                  [](pm::Page& p) { p.add(pm::ControlKind::TextBox, fw::names::txmInp, 2).setText(" Zx (cm^3) "); });
    EXPECT_EQ(fw::enterRowLine(page, 2), "Zx (cm^3) を 入力して下さい");
    // An absent row counts as an empty caption, so the sentence begins with its own blank instead
    // of failing.
    EXPECT_EQ(fw::enterRowLine(page, 3), " を 入力して下さい") << "a row the page lacks";
}

TEST(InputRowGuide, NamesTheDefaultOnlyOfARowThatHasOne) {
    fw::Inp_Def(1) = 3000;
    fw::Inp_Def(2) = -5;
    // A flag of -1 says the row has a default, 0 that it has none. A default of 0 can thus be told
    // from a missing one.
    fw::Inp_Def_Flag(1) = -1;
    fw::Inp_Def_Flag(2) = -1;
    fw::Inp_Def_Flag(3) = 0;
    fw::GuideLines g;
    fw::rowDefaultLine(1, g);
    EXPECT_EQ(g(3), "数値を入れずに Enter を ｸﾘｯｸ すると 3000 が 入力 されます");
    fw::rowDefaultLine(2, g, fw::DefaultText::Signed);
    EXPECT_EQ(g(3), "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(-5.0f) + " が 入力 されます");
    // For a row without a default the line is not touched, not even emptied, so text put there
    // earlier survives.
    g(3) = "kept";
    fw::rowDefaultLine(3, g);
    EXPECT_EQ(g(3), "kept");
}

TEST(InputRowGuide, RowNumberOfAGuideKey) {
    EXPECT_EQ(fw::rowOfKey("txtInp3"), 3);
    EXPECT_EQ(fw::rowOfKey("txtInp12"), 12);
    // A key without digits, or an empty one shorter than the prefix, yields row 0 rather than an
    // error.
    EXPECT_EQ(fw::rowOfKey("txtInp"), 0);
    EXPECT_EQ(fw::rowOfKey(""), 0);
}

// The entry asks for the row by its caption on the window it was made for,
// names the default, then adds the window's own lines.
TEST(InputRowGuide, EntryOfTheInputRows) {
    svc::ScopedHeadless services;
    pm::Page window("Window",
                    [](pm::Page& p) { p.add(pm::ControlKind::TextBox, fw::names::txmInp, 2).setText(" 荷重"); });
    pm::Page other("Other");
    // Another page is made current on purpose: the caption must still come from the window given
    // to inputRowGuide().
    fw::PubObj = &other;
    fw::Inp_Def(2) = -40;
    fw::Inp_Def_Flag(2) = -1;
    std::vector<int> rows;
    const fw::GuideEntry entry = fw::inputRowGuide(
        window, {.defaults = fw::DefaultText::Signed, .anyCase = true, .more = [&rows](int row, fw::GuideLines& g) {
                     // Recording the row proves the window's function runs once and receives the
                     // number parsed from the key.
                     rows.push_back(row);
                     g(2) = "own line";
                 }});
    EXPECT_EQ(entry.key, "txtInp");
    EXPECT_TRUE(entry.prefix);
    EXPECT_TRUE(entry.anyCase);
    // The user is about to type in the row, so its guide must not take the focus away.
    EXPECT_FALSE(entry.focusToEsc);
    fw::GuideLines g;
    entry.lines("txtInp2", g);
    EXPECT_EQ(g(1), "荷重 を 入力して下さい");
    EXPECT_EQ(g(2), "own line");
    EXPECT_EQ(g(3), "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(-40.0f) + " が 入力 されます");
    EXPECT_EQ(rows, std::vector<int>{2});
    fw::GuideLines plain;
    const fw::GuideEntry plainEntry = fw::inputRowGuide(window);
    EXPECT_FALSE(plainEntry.anyCase);
    plainEntry.lines("txtInp2", plain);
    EXPECT_EQ(plain(3), "数値を入れずに Enter を ｸﾘｯｸ すると -40 が 入力 されます");
    EXPECT_EQ(plain(2), "");
}

}  // namespace
