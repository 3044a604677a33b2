#include <array>

#include "beam_solvers/beam_si.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "program.h"
#include "span_member_picker.h"

namespace span_member_picker {

namespace {

using section_selection::SelectionRow;

// The deflection of a 1/500 ratio over the longest of the three lengths.
float deflectionDefault() { return fw::Pround_Sig(fw::Max3(beam_si::U12, beam_si::U24, beam_si::U45) / 500, 2); }

// The three length boxes stand between the schematic's support lines (x 20,
// 40, 80, 100), clear of them.
// clang-format off
const SelectionRow kRows[] = {
    {"支点左長さmm", "1000", 23, 9.5, 23, 16, false, &beam_si::U12, false, nullptr, nullptr, nullptr, false},
    {"支点間距離mm", "2000", 52, 9.5, 52, 16, false, &beam_si::U24, true, nullptr,
     [] { return 100.0f; }, [] { return 10000.0f; }, false},
    {"支点右長さmm", "500",  83, 9.5, 82, 16, false, &beam_si::U45, false, nullptr, nullptr, nullptr, false},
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

// The window on two supports is the section window's own design.
const section_selection::SelectionTwin kTwin{
    .program = &kProgram,
    .form = &Form1,
    .drawPage = &Form2,
    .beam = section_selection::BeamKind::TwoSupports,
    .rows = kRows,
    .sketch = Beam_Sketch,
    .menu = kMenu,
    .sampleLoads = kSampleLoads,
    .sampleDeflectionRow = 5,
    .deflectionReference = {{"たわみmax が不明の時は たわみ率 1/500 の時の {} を参考にして下さい"}, deflectionDefault},
};

const section_selection::SelectionWindow kWindow{kTwin};

}  // namespace

pm::Page Form1("Form1", [](pm::Page& p) { kWindow.design(p); });
pm::Page Form2("Form2");

const section_selection::SelectionWindow& window() { return kWindow; }
void Sousa(const std::string& key) { kWindow.Sousa(key); }

}  // namespace span_member_picker
