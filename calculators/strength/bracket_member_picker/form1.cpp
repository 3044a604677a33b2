/*
 * Describes the cantilever window as data and builds it from that. The input rows, sample loads,
 * menu captions and options are gathered in kTwin, kWindow is constructed from kTwin, and Form1
 * hands its page to kWindow to be designed. The row limits and the deflection reference are
 * functions, not stored numbers, so those that depend on the beam length use the value
 * beam_si::U45 holds when they are called.
 */
#include <array>

#include "beam_solvers/beam_si.h"
#include "bracket_member_picker.h"
#include "fw/rounding.h"
#include "program.h"

namespace bracket_member_picker {
namespace {

using section_selection::SelectionRow;

// The deflection of a 1/300 ratio over the cantilever, and the band around
// it accepted without asking.
float deflectionRatio() { return beam_si::U45 / 300; }
// Rounded to one decimal: a 1000 mm beam gives 1000 / 300 = 3.33, so 3.3 is filled in.
float deflectionDefault() { return fw::Pround(deflectionRatio(), 1); }
float deflectionLeast() { return fw::Pround(0.2 * deflectionRatio(), 1); }
// At 1000 mm, 6.67 becomes 6.7; without the rounding, a typed 6.7 would lie above the limit.
float deflectionMost() { return fw::Pround(2 * deflectionRatio(), 1); }

// clang-format off
const SelectionRow kRows[] = {
    {"梁長さ mm",  "1000", 38, 18, 59, 17, false, &beam_si::U45, true, nullptr,
     [] { return 100.0f; }, [] { return 3000.0f; }, true},
    {"応力N/mm^2", "140",  3,  4,  3,  10, true, &section_selection::Sm_max, false, [] { return 140.0f; },
     [] { return 5.0f; }, [] { return 160.0f; }, true},
    {"撓み mm",    "",     27, 4,  27, 10, true, &section_selection::Y_max, false, deflectionDefault,
     deflectionLeast, deflectionMost, true},
    {"細長比",     "250",  51, 4,  51, 10, true, &section_selection::Sr_max, false, [] { return 300.0f; },
     [] { return 100.0f; }, [] { return 500.0f; }, true},
};

// The sample cantilever's loads: kind, magnitude, position, range. Its
// deflection allowance is 4 mm, where the 1/300 value of 1000 mm is 3.3.
constexpr std::array<float, 4> kSampleLoads[] = {
    {2, 1000, 150, 800},
    {1, 5000, 500,   0},
    {1, 7000, 700,   0},
    {2, 2000, 200, 800},
    {3, 200,  600,   0},
};
// clang-format on

// Entries 6 and 7 have blank captions.
constexpr const char* kMenu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力", "       Sample", "       Read Me",
                                 "       印刷", "       終了",   "          ",    "i          "};

// The cantilever window: what differs from the window on two supports.
const section_selection::SelectionTwin kTwin{
    .program = &kProgram,
    .form = &Form1,
    .drawPage = &Form3,
    .beam = section_selection::BeamKind::Cantilever,
    .rows = kRows,
    .sketch = Beam_Sketch,
    .menu = kMenu,
    .sampleLoads = kSampleLoads,
    .sampleDeflectionRow = 3,
    .deflectionReference = {{"たわみmax が不明の時は たわみ率 1/300 の時の {} を参考にして下さい",
                              "数値を入れずに Enter を ｸﾘｯｸ すると たわみ率 1/300 の時の {} が 入力 されます"},
                             [] { return fw::Pround_Sig(deflectionRatio(), 2); }},
    .editor = {.kindCaptions = {"集中  荷重", "等分布荷重", "ﾓ-ﾒﾝﾄ 荷重"},
               .momentNote = "ﾓ-ﾒﾝﾄ荷重は左廻りがﾌﾟﾗｽ",
               .loadFrameLeft = 48,
               .positionNoteLeft = 69},
    .drawCaption = "指定材での   応力と撓み作図 ",
    .resultNoteLabel = "応力と撓みは材料の自重を含みます",
    .timerEnabled = false,
    .resultWidths = {0, 27, 8, 6, 7, 8, 7, 8},
    .resetClearsLoadKind = true,
    .resetShowsPositionNote = false,
    .inputLoadKey = "Typ",
    .inputLoadHidesListButtons = true,
    .searchRereadsRows = false,
    .searchShowsButtonsAfter = false,
    .adoptFocusesEsc = false,
    .adoptKey = "Use",
    .printKeepsAddButton = false,
    .escapeChoosesMaterial = true,
    .stressReference = {{"応力max は 140 が 普通     最大でも　160",
                         "数値を入れずに Enter を ｸﾘｯｸ すると 140 が 入力 されます"}},
    .zeroOkOnLengthRows = false,
    .magnitudeLine = "負荷 を 入力して下さい   ﾏｲﾅｽ　でも OK",
    .positionLines = {"荷重位置の 梁の 左端からの距離", "集中荷重位置の 梁の 左端からの距離",
                      "等分布荷重の 始まり位置の 梁の 左端からの距離", "ﾓ-ﾒﾝﾄ荷重位置の 梁の 左端からの距離"},
    .positionMayBeNegativeLine = false,
    .searchedFirstLine = "採用 を 指定して下さい",
    .readMe = {.size = 10,
               .gaps = {0, 8, 3, 1, 3, 1, 3, 1, 3, 1, 1, 3, 1, 1, 1, 1, 3, 7, 1},
               .line12 = "このﾌﾟﾛｸﾞﾗﾑは 質量が軽く 最も安い材料を、"},
};

// Must stay below kTwin, since objects in one file are initialised in order of definition. Form1
// and Form3 are defined further down, so kTwin can give only their addresses at this point.
const section_selection::SelectionWindow kWindow{kTwin};

}  // namespace

// The callback captures nothing; it reaches kWindow as a file-level object, which is already
// constructed here.
pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });
// Has no design callback of its own, unlike Form1; kTwin passes its address on as drawPage.
pm::Page Form3("Form3");

// Hands out the single file-local object by reference. Initialisers of globals in other files
// should not call it, because the order between files is not fixed.
const section_selection::SelectionWindow& window() { return kWindow; }

}  // namespace bracket_member_picker
