/*
 * Checks the routines that prepare and clear a program's main window: initial layout, the
 * reference box, clearing, hiding the guide labels and the colour table. Apart from the colours,
 * they work on whatever page fw::PubObj points at, so tests swap in smaller pages to see how
 * absent controls are handled. Inputs and results also pass through shared fw variables such as
 * nInp, Inp_Def, Ref_Txt and Y_Pub. The suite names are aliases of one fixture, MainWindowTest,
 * whose page and ctl() serve as the ordinary full window.
 */
#include "fw/form.h"

#include <string>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/state.h"
#include "fw/variant.h"
#include "main_window_support.h"
#include "pm/text_metrics.h"

namespace {

using FormIni = MainWindowTest;

// Text designed into the input boxes becomes the numeric default of the row, the box is emptied
// and the flag turns to -1 to mark that a default exists. nInp has to be set first because it
// bounds the rows. Box 0 is a heading and keeps its text, so expected[0] is only a filler that
// lines the array up with the row numbers.
TEST_F(FormIni, MovesTheDesignDefaultsIntoInpDef) {
    fw::nInp = 3;
    fw::Form_Ini();
    const float expected[] = {0, 1000, 500, 20};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(fw::Inp_Def(i), expected[i]) << i;
        EXPECT_EQ(fw::Inp_Def_Flag(i), -1.0f) << i;
        EXPECT_EQ(ctl(fw::names::txtInp, i).text(), "") << i;
    }
    EXPECT_EQ(ctl(fw::names::txtInp, 0).text(), "数値");
    EXPECT_EQ(page.font().name, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(ctl(fw::names::cmdPause).width(), 21.4);
}

// With no boxes to read, the default already stored (7 in row 2) must survive, while the flags are
// still set for rows 1 to nInp.
TEST_F(FormIni, PageWithoutInputBoxesStillSetsTheFlags) {
    pm::Page readMe("ReadMe", [](pm::Page& p) { p.add(pm::ControlKind::Label, fw::names::lblMOJIwidth); });
    fw::PubObj = &readMe;
    fw::nInp = 4;
    fw::Inp_Def(2) = 7;
    fw::Form_Ini();
    EXPECT_EQ(fw::Inp_Def(2), 7.0f);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(fw::Inp_Def_Flag(i), -1.0f) << i;
}

TEST_F(FormIni, GuideLabelPlacesColoursAndSizes) {
    struct Guide {
        int index;
        double left, top, size;
        pm::Colour colour;
    };
    // Colours carry blue in the high byte and red in the low byte, so 0xFF0000 is blue and 0xFF is
    // red.
    const pm::Colour blue = 0xFF0000, green = 0x8000, red = 0xFF;
    // clang-format off
    const Guide guides[] = {
        {0, 5, 1, 10, blue},    {1, 15, 1, 10, blue},   {2, 15, 6, 8, blue}, {3, 88, 1, 8, green},
        {4, 126, 6, 8, blue},   {5, 126, 6, 8, red},    {6, 126, 6, 8, red}, {7, 15, 167, 8, green},
        {8, 15, 171, 8, green}, {9, 15, 176, 8, green},
    };
    // clang-format on
    fw::Form_Ini();
    // Label 0 is the one heading, bold and underlined. The labels are placed but left hidden,
    // since a guide shows them later as needed.
    for (const Guide& g : guides) {
        pm::Control& l = ctl(fw::names::lblSousa, g.index);
        EXPECT_DOUBLE_EQ(l.left(), g.left) << g.index;
        EXPECT_DOUBLE_EQ(l.top(), g.top) << g.index;
        EXPECT_DOUBLE_EQ(l.font().size, g.size) << g.index;
        EXPECT_EQ(l.foreColor(), g.colour) << g.index;
        EXPECT_EQ(l.font().bold, g.index == 0) << g.index;
        EXPECT_EQ(l.font().underline, g.index == 0) << g.index;
        EXPECT_FALSE(l.visible()) << g.index;
    }
    EXPECT_EQ(ctl(fw::names::lblSousa, 0).text(), "操");
    EXPECT_EQ(ctl(fw::names::lblSousa, 7).text(), "始めてこのﾌﾟﾛｸﾞﾗﾑを御使用の時は、ﾒﾆｭ-ﾊﾞ-のRead_Me をｸﾘｯｸして下さい");
    EXPECT_EQ(ctl(fw::names::lblSousa, 8).text(), "ﾒﾆｭ-ﾊﾞ- の Sample を ｸﾘｯｸすると Sample用の数値が 入力されます");
    EXPECT_EQ(ctl(fw::names::lblSousa, 9).text(),
              "計算ﾐｽ,使い勝手の悪い点 がありましたら ﾒﾆｭ-ﾊﾞ-のRead_Meをｸﾘｯｸして 最下段記述の宛名に連絡下さい");
    EXPECT_DOUBLE_EQ(ctl(fw::names::lblAN).left(), 1);
    EXPECT_DOUBLE_EQ(ctl(fw::names::lblAN).top(), 1.5);
}

TEST_F(FormIni, FrameLinesAndFocusSink) {
    fw::Form_Ini();
    // The two lines meet at the corner (204.259, 0): the first ends there and the second runs down
    // from it to 190. The focus sink txtEsc starts at that same right edge.
    pm::Control& top = ctl(fw::names::Line0);
    EXPECT_EQ(top.borderColor(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(top.x2(), 204.259);
    EXPECT_DOUBLE_EQ(top.y2(), 0);
    pm::Control& right = ctl(fw::names::Line1);
    EXPECT_EQ(right.borderColor(), 0xFFFF80u);
    EXPECT_DOUBLE_EQ(right.x1(), 204.259);
    EXPECT_DOUBLE_EQ(right.y1(), 0);
    EXPECT_DOUBLE_EQ(right.x2(), 204.259);
    EXPECT_DOUBLE_EQ(right.y2(), 190);
    EXPECT_DOUBLE_EQ(ctl(fw::names::txtEsc).left(), 204.259);
    EXPECT_DOUBLE_EQ(ctl(fw::names::txtEsc).top(), 1);
}

TEST_F(FormIni, DeveloperGrid) {
    fw::Form_Ini();
    EXPECT_EQ(ctl(fw::names::lblOOF, 0).foreColor(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(ctl(fw::names::lblOOF, 0).top(), 44.45);
    // Left edges of the four columns. Label 0 and rows 1 to 30 use the first; beyond that (i - 1)
    // / 30 picks the column, so 31 gives 1 (221), 61 gives 2 (226) and 120 gives 3 (236).
    const double lefts[] = {206, 221, 226, 236};
    for (int i = 0; i <= 120; ++i) {
        pm::Control& l = ctl(fw::names::lblOOF, i);
        EXPECT_DOUBLE_EQ(l.left(), lefts[i <= 30 ? 0 : (i - 1) / 30]) << i;
        EXPECT_TRUE(l.transparent()) << i;
        EXPECT_TRUE(l.visible()) << i;
        EXPECT_EQ(l.text(), "") << i;
    }
    for (int r = 1; r <= 30; ++r) {
        // Narrowed to float because tops are compared in single precision. Row 1 comes to 48.683
        // and row 30 to 171.44.
        const float y = static_cast<float>(44.45 + 4.233 * r);
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(ctl(fw::names::lblOOF, r + 30 * column).top(), y) << r;
    }
    // The top of the last row stays behind in the shared Y_Pub. The comparison is exact, so the
    // sum has to be formed in double and narrowed once, as here.
    EXPECT_EQ(fw::Y_Pub, static_cast<float>(44.45 + 4.233 * 30));
}

using RefShow = MainWindowTest;

// Both starting states of the frame are tried, because an empty reference must neither hide a
// visible box nor show a hidden one.
TEST_F(RefShow, AllLinesEmptyChangesNothing) {
    ctl(fw::names::fraRef).setVisible(true);
    ctl(fw::names::lblRef).setText("old");
    fw::Ref_Show();
    EXPECT_TRUE(ctl(fw::names::fraRef).visible());
    EXPECT_EQ(ctl(fw::names::lblRef).text(), "old");
    ctl(fw::names::fraRef).setVisible(false);
    fw::Ref_Show();
    EXPECT_FALSE(ctl(fw::names::fraRef).visible());
}

TEST_F(RefShow, EmptyLinesAboveTheLastStay) {
    fw::Ref_Txt(3) = "ABC";
    fw::Ref_Show();
    EXPECT_EQ(ctl(fw::names::lblRef).text(), "\r\r\r\rABC");
    EXPECT_DOUBLE_EQ(ctl(fw::names::fraRef).height(), 23);
    EXPECT_TRUE(ctl(fw::names::fraRef).visible());
    // The label's width in twips / 56, plus 4.
    const double label = 3 * pm::emMillimetres(ctl(fw::names::lblRef).font().size) / 2;
    // ABC is three half-width characters, each half an em wide. One millimetre is 1440 / 25.4 =
    // 56.69 twips, so dividing by 56 makes the frame about 1.2 % wider than the label before the 4
    // is added.
    EXPECT_NEAR(ctl(fw::names::fraRef).width(), label * (1440 / 25.4) / 56 + 4, 1e-9);
}

TEST_F(RefShow, TenLines) {
    for (int i = 1; i <= 10; ++i) fw::Ref_Txt(i) = std::to_string(i);
    fw::Ref_Show();
    EXPECT_DOUBLE_EQ(ctl(fw::names::fraRef).height(), 72);
    EXPECT_EQ(ctl(fw::names::lblRef).text(), "1\r\r2\r\r3\r\r4\r\r5\r\r6\r\r7\r\r8\r\r9\r\r10");
}

using ClsAll = MainWindowTest;

TEST_F(ClsAll, ClearsThePageAndResetsItsControls) {
    page.line(0, 0, 10, 10, 0);
    // The controls are first moved away from their cleared state, otherwise a Cls_All that skipped
    // them would pass too.
    ctl(fw::names::cmdPause).setText("中止");
    ctl(fw::names::cmdCalc).setVisible(true);
    ctl(fw::names::lblUse).setVisible(true);
    ctl(fw::names::optUse, 7).setVisible(true);
    ctl(fw::names::optUse, 7).setValue(1);
    ctl(fw::names::optCut, 50).setVisible(true);
    // Label 0 holds the heading and keeps its text through a clear, while label 9 loses its own.
    ctl(fw::names::lblSousa, 0).setText("操作");
    ctl(fw::names::lblSousa, 9).setText("x");
    fw::Cls_All();
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(ctl(fw::names::cmdPause).text(), "Puase");
    EXPECT_EQ(ctl(fw::names::cmdPause).backColor(), 0xC0FFC0u);
    EXPECT_FALSE(ctl(fw::names::cmdPause).visible());
    EXPECT_FALSE(ctl(fw::names::cmdCalc).visible());
    EXPECT_FALSE(ctl(fw::names::lblUse).visible());
    EXPECT_FALSE(ctl(fw::names::optUse, 7).visible());
    EXPECT_EQ(ctl(fw::names::optUse, 7).value(), 0);
    EXPECT_FALSE(ctl(fw::names::optCut, 50).visible());
    EXPECT_EQ(ctl(fw::names::lblSousa, 0).text(), "操作");
    EXPECT_EQ(ctl(fw::names::lblSousa, 9).text(), "");
}

// The two option groups are reset independently: a page lacking optCut must still have its fifty
// optUse buttons hidden and set to 0. Number 50 is switched on to prove the loop reaches the end.
TEST_F(ClsAll, PageWithoutOptCutStillResetsOptUse) {
    pm::Page small("Small", [](pm::Page& p) {
        for (int i = 1; i <= 50; ++i) p.add(pm::ControlKind::OptionButton, fw::names::optUse, i);
    });
    small.find(fw::names::optUse, 50)->setValue(1);
    fw::PubObj = &small;
    fw::Cls_All();
    for (int i = 1; i <= 50; ++i) {
        EXPECT_FALSE(small.find(fw::names::optUse, i)->visible()) << i;
        EXPECT_EQ(small.find(fw::names::optUse, i)->value(), 0) << i;
    }
}

TEST_F(ClsAll, NoPageDoesNothing) {
    fw::PubObj = nullptr;
    fw::Cls_All();
    fw::Form_Ini();
    fw::Sousa_Hide();
    // One line is filled so that Ref_Show does not stop at the case of no reference text and
    // really meets the null page. Passing means only that none of the calls fails.
    fw::Ref_Txt(1) = "x";
    fw::Ref_Show();
    SUCCEED();
}

using SousaHide = MainWindowTest;

TEST_F(SousaHide, HidesFromItsFirstLabel) {
    // first is the lowest label that the routine hides; labels below it must remain visible.
    struct Case {
        void (*hide)();
        int first;
    };
    const Case cases[] = {{fw::Sousa_Hide, 0}, {fw::Sousa_Hide_5, 5}, {fw::Sousa_Hide_7, 7}};
    for (const Case& c : cases) {
        for (int i = 0; i <= 9; ++i) ctl(fw::names::lblSousa, i).setVisible(true);
        c.hide();
        for (int i = 0; i <= 9; ++i)
            EXPECT_EQ(ctl(fw::names::lblSousa, i).visible(), i < c.first) << c.first << " " << i;
    }
}

TEST_F(SousaHide, StopsAtTheFirstMissingLabel) {
    pm::Page shortPage("Short", [](pm::Page& p) {
        for (int i = 0; i <= 6; ++i) p.add(pm::ControlKind::Label, fw::names::lblSousa, i);
        // Label 7 is left out on purpose. Hiding runs 5, 6 and stops at the gap, so 8 stays
        // visible although it exists. Hence the guide labels of a page must be numbered without
        // holes.
        p.add(pm::ControlKind::Label, fw::names::lblSousa, 8);
    });
    fw::PubObj = &shortPage;
    fw::Sousa_Hide_5();
    EXPECT_FALSE(shortPage.find(fw::names::lblSousa, 5)->visible());
    EXPECT_FALSE(shortPage.find(fw::names::lblSousa, 6)->visible());
    EXPECT_TRUE(shortPage.find(fw::names::lblSousa, 8)->visible());
    EXPECT_TRUE(shortPage.find(fw::names::lblSousa, 4)->visible());
}

// Every guide label starts visible, so the test sees both that label 1 receives the running text
// and that the other nine are hidden.
TEST_F(SousaHide, SousaCalcShowsOnlyTheRunningLine) {
    for (int i = 0; i <= 9; ++i) ctl(fw::names::lblSousa, i).setVisible(true);
    fw::Sousa_Calc();
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(ctl(fw::names::lblSousa, i).visible(), i == 1) << i;
    EXPECT_EQ(ctl(fw::names::lblSousa, 1).text(), "計算中 (所定時間 ﾎﾟｳｽﾞ)");
}

TEST(ColorN, Palette) {
    const pm::Colour expected[] = {0xFFFFFF, 0xFF,     0xC000,   0xFF0000, 0xFFFFC0, 0x80FF80,
                                   0xC0FFFF, 0xFFC0FF, 0xFF00FF, 0,        0xFFFF,   0xC0C0C0};
    for (int16_t i = 0; i <= 11; ++i) EXPECT_EQ(fw::Color_N(i), expected[i]) << i;
    // Index 9 is black by definition, and numbers outside 0 to 11 give the same 0, up to both
    // limits of int16_t.
    for (int16_t i : {9, 12, -1, 32767, -32768}) EXPECT_EQ(fw::Color_N(i), 0u) << i;
}

// The selected variant changes the table: 5 and 6 have other tints, 10 and 11 fall through to
// black as numbers out of range do, and 4 stays the same.
TEST(ColorN, OlderPalette) {
    fw::selectVariant(fw::variantWith(fw::preset::olderEditionWithOlderPrinters));
    EXPECT_EQ(fw::Color_N(5), 0xC0FFC0u);
    EXPECT_EQ(fw::Color_N(6), 0x80FFFFu);
    EXPECT_EQ(fw::Color_N(10), 0u);
    EXPECT_EQ(fw::Color_N(11), 0u);
    EXPECT_EQ(fw::Color_N(4), 0xFFFFC0u);
}

}  // namespace
