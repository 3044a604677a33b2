#include "program.h"
#include "section_selection/family_check_window.h"
#include "span_load_checker.h"

namespace span_load_checker {

pm::Page Form2("Form2");

namespace {

using section_selection::FamilyCheckDesign;

// The beam on two supports: three lengths on the schematic, the editor
// lower, the specified section's row further down the page.
const FamilyCheckDesign kDesign{
    .program = kProgram,
    .rules = section_selection::kTwoSupportCheck,
    .drawingPage = &Form2,
    .drawingVariant = &section_selection::kCheckerTwoSupports,
    .lengthRows =
        {
            {"支点左長さ", "1000", 23, 9.5, 22, 16, nullptr, 0},
            {"支点間距離", "2000", 52, 9.5, 52, 16, nullptr, 0},
            {"支点右長さ", "500", 83, 9.5, 83, 16, nullptr, 0},
        },
    .editorTop = 60,
    .specifiedTableDrop = 50,
    .useLabelDrop = 5,
    .resultWidths = {9, 8, 8},  // the last column clear of the buttons at 158
    .resultDecimals = {2, 3, 3},
    .redNote = "赤色の行は 応力max >140 または 撓み > 1/300",
    .specifiedDefaults = {"19", "165", "76", "100", "10", "366", "38.6", "17.9"},
    .roundBarTitle = "   D",
    .sampleLoads =
        {{2, 1000, 300, 2500}, {1, 5000, 0, 0}, {1, 10000, 2000, 0}, {2, 2000, 1200, 2000}, {3, 200, 1800, 0}},
    .sampleNote = "２行目を指定した時点で停止した状態です",
    .sampleHidesAdd = false,
    .firstCheckWaitsForChoice = true,
    .resetForgetsChoices = false,
    .thickOnlyToHeight = false,
    .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       Sample", "       印刷", "       終了", "                     i", "",
             ""},
    // The H sections' long names end the table 2 mm further right: it
    // starts further left so that its last column ends before the buttons.
    .resultLeft = 77,
};

void design(pm::Page& page) { section_selection::buildFamilyCheckWindow(page, kDesign); }

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace span_load_checker
