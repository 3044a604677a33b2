#include <array>

#include "beam_solvers/beam_si.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "program.h"
#include "section_selection/section_search.h"
#include "span_member_picker.h"

namespace span_member_picker {

namespace {

using section_selection::SelectionRow;

// The deflection of a 1/500 ratio over the longest of the three lengths.
float deflectionDefault() { return fw::Pround_Sig(fw::Max3(beam_si::U12, beam_si::U24, beam_si::U45) / 500, 2); }

// clang-format off
const SelectionRow kRows[] = {
    {"支点左長さmm", "1000", 23, 9.5, 23, 16, false, &beam_si::U12, false, nullptr, nullptr, nullptr, false},
    {"支点間距離mm", "2000", 52, 9.5, 52, 16, false, &beam_si::U24, true, nullptr,
     [] { return 100.0f; }, [] { return 10000.0f; }, false},
    {"支点右長さmm", "500",  83, 9.5, 85, 16, false, &beam_si::U45, false, nullptr, nullptr, nullptr, false},
    {"応力N/mm^2",   "140",  3,  4,   3,  10, true, &section_selection::Sm_max, false, [] { return 140.0f; },
     [] { return 50.0f; }, [] { return 160.0f; }, false},
    {"撓み mm",      "",     27, 4,   27, 10, true, &section_selection::Y_max, false, deflectionDefault,
     [] { return 1.0f; }, [] { return 100.0f; }, false},
    {"細長比",       "250",  51, 4,   51, 10, true, &section_selection::Sr_max, false, [] { return 250.0f; },
     [] { return 100.0f; }, [] { return 250.0f; }, false},
};

// The sample beam's loads: kind, magnitude, position, range. Its deflection
// allowance of 4 mm is the 1/500 value of the 2000 mm span.
constexpr std::array<float, 4> kSampleLoads[] = {
    {2, 1000,  300, 2500},
    {1, 5000,    0,    0},
    {1, 10000, 2000,   0},
    {2, 2000, 1200, 2000},
    {3, 200,  1800,    0},
};
// clang-format on

constexpr const char* kMenu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample",
                                 "       Read Me", "       印刷",   "       終了"};

// The reference box of the allowance rows.
void rowReference(int i) {
    switch (i) {
        case 4: fw::Ref_Txt(1) = "応力max は 140 が 普通   最大でも　160"; break;
        case 5:
            fw::Ref_Txt(1) = "たわみmax が不明の時は たわみ率 1/500 の時の " + fw::NumTextSigned(deflectionDefault()) +
                             " を参考にして下さい";
            break;
        case 6:
            fw::Ref_Txt(1) = "細長比max は梁の軸方向にｽﾗｽﾄ負荷がある時に必要";
            fw::Ref_Txt(2) = "ｽﾗｽﾄ負荷のある時  max250 がよい";
            fw::Ref_Txt(3) = "ｽﾗｽﾄ負荷のない時　Enter を ｸﾘｯｸ すると 250 が 入力 されます";
            break;
        default: break;
    }
}

const section_selection::SelectionTwin kTwin{
    .program = &kProgram,
    .form = &Form1,
    .drawPage = &Form2,
    .adopted = &section_selection::kPickerTwoSupports,
    .beam = section_selection::BeamKind::TwoSupports,
    .rows = kRows,
    .sketchRow = 3,
    .lengthZeroedByReset = &beam_si::U24,
    .sketch = Beam_Sketch,
    .search = section_selection::c_katakou_15,
    .editor = {},
    .drawCaption = "指定材での 応力と撓み作図 ",
    .resultNoteLabel = nullptr,
    .timerEnabled = true,
    .menu = kMenu,
    .resultWidths = {0, 27, 8, 7, 6, 8, 8, 8},
    .resetClearsLoadKind = false,
    .resetShowsPositionNote = true,
    .inputLoadKey = "Input_Inp_E",
    .inputLoadHidesListButtons = false,
    .searchRereadsRows = true,
    .searchShowsButtonsAfter = true,
    .adoptFocusesEsc = true,
    .adoptKey = "optUse",
    .printKeepsAddButton = true,
    .escapeChoosesMaterial = false,
    .sampleLoads = kSampleLoads,
    .sampleDeflectionRow = 5,
    .zeroOkOnLengthRows = true,
    .rowReference = rowReference,
    .magnitudeLine = "負荷 を入力して下さい　　   ﾏｲﾅｽ　でも OK",
    .positionLines = {"負荷位置の 梁の 左端からの距離", "集中負荷位置の 梁の 左端からの距離",
                      "等分布負荷の 始まり位置の 梁の 左端からの距離", "ﾓ-ﾒﾝﾄ負荷位置の 梁の 左端からの距離"},
    .positionMayBeNegativeLine = true,
    .searchedFirstLine = "追加があれば 追加 を ｸﾘｯｸして下さい",
    .readMe = {.size = 10.5,
               .gaps = {0, 3, 4, 2, 4, 2, 4, 2, 4, 2, 2, 4, 2, 2, 2, 2, 6, 2, 2},
               .line12 = "このﾌﾟﾛｸﾞﾗﾑは 重量が軽く 最も安い材料を、"},
};

const section_selection::SelectionWindow kWindow{kTwin};

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });
pm::Page Form2("Form2");

const section_selection::SelectionWindow& window() { return kWindow; }
void Sousa(const std::string& key) { kWindow.Sousa(key); }

}  // namespace span_member_picker
