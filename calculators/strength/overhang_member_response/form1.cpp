/*
 * Sets up the cantilever check window from one table: kDesign holds the check rules, row captions,
 * default values, sample loads and result formats, and design hands it with the page to the shared
 * family-check builder.
 */
#include "overhang_member_response.h"
#include "program.h"
#include "section_selection/family_check_window.h"

namespace overhang_member_response {

// Takes no design function here; kDesign passes its address on as the drawing page.
pm::Page Form3("Form3");

namespace {

using section_selection::FamilyCheckDesign;

// The cantilever: one length with its unit, the editor higher, a deflection
// up to 1/200 of the length kept (listed red beyond 1/300).
const FamilyCheckDesign kDesign{
    .program = kProgram,
    .rules = section_selection::kCantileverCheck,
    .drawingPage = &Form3,
    .drawingVariant = &section_selection::kCheckerCantilever,
    .lengthRows = {{"梁長さ ", "1000", 35, 17, 50, 17, "mm", 67}},
    .editorTop = 52,
    .specifiedTableDrop = 0,
    .useLabelDrop = 6,
    .resultWidths = {8, 8, 8},
    .resultDecimals = {2, 3, 3},
    .redNote = "赤色の行は 応力max >140 または 撓み >全長/300",
    .specifiedDefaults = {"19", "200", "100", "100", "10", "366", "38.6", "17.9"},
    .roundBarTitle = "D",
    .sampleLoads = {{2, 1000, 200, 500},
                    {1, 2500, 1000, 0},
                    {1, 3000, 500, 0},
                    {2, 3000, 400, 400},
                    {3, 200, 900, 0},
                    {1, -2000, 830, 0}},
    .sampleNote = nullptr,
    .sampleHidesAdd = true,
    .firstCheckWaitsForChoice = false,
    .resetForgetsChoices = true,
    .thickOnlyToHeight = true,
    .menu = {"(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "       Sample", "       印刷", "       終了          ",
             "                                    i", "", ""},
};

// Fits the two-argument builder to the one-argument design function a page takes.
void design(pm::Page& page) { section_selection::buildFamilyCheckWindow(page, kDesign); }

}  // namespace

// Stays below kDesign: globals in one source file are initialised in order of definition, so the
// table is complete before this page is constructed.
pm::Page Form1("Form1", design);

}  // namespace overhang_member_response
