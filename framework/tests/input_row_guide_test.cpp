#include "fw/input_row_guide.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(fw::trimSpaces("　全角　"), "　全角　");
}

TEST(InputRowGuide, AsksForTheRowByItsCaption) {
    svc::ScopedHeadless services;
    pm::Page page("Page",
                  [](pm::Page& p) { p.add(pm::ControlKind::TextBox, fw::names::txmInp, 2).setText(" Zx (cm^3) "); });
    EXPECT_EQ(fw::enterRowLine(page, 2), "Zx (cm^3) を 入力して下さい");
    EXPECT_EQ(fw::enterRowLine(page, 3), " を 入力して下さい") << "a row the page lacks";
}

TEST(InputRowGuide, NamesTheDefaultOnlyOfARowThatHasOne) {
    fw::Inp_Def(1) = 3000;
    fw::Inp_Def(2) = -5;
    fw::Inp_Def_Flag(1) = -1;
    fw::Inp_Def_Flag(2) = -1;
    fw::Inp_Def_Flag(3) = 0;
    fw::GuideLines g;
    fw::rowDefaultLine(1, g);
    EXPECT_EQ(g(3), "数値を入れずに Enter を ｸﾘｯｸ すると 3000 が 入力 されます");
    fw::rowDefaultLine(2, g, fw::DefaultText::Signed);
    EXPECT_EQ(g(3), "数値を入れずに Enter を ｸﾘｯｸ すると " + fw::NumTextSigned(-5.0f) + " が 入力 されます");
    g(3) = "kept";
    fw::rowDefaultLine(3, g);
    EXPECT_EQ(g(3), "kept");
}

}  // namespace
