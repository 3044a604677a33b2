// The result table of the wheel check: four arrangement columns of 28 rows
// printed beside the wheel figures, and a note under it for a series in
// which no bearing passes.
#include <string>

#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/table_printer_titled.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"
#include "wheel_check.h"

namespace carriage_roller_sizing {

namespace {

struct ResultRow {
    const char* title;
    int16_t decimals;
    bool ruleAbove;
    bool blue;
};
// clang-format off
constexpr ResultRow kResultLines[kResultRows + 1] = {
    {"", 0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ 形番",                0, false, true},
    {"ﾍﾞｱﾘﾝｸﾞ 個数",                0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ 内径",                0, true,  true},
    {"ﾍﾞｱﾘﾝｸﾞ 外径",                0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ 幅",                  0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ R",                   1, true,  false},
    {"ﾍﾞｱﾘﾝｸﾞ Cr  (kgf)",           0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ Cor (kgf)",           0, false, false},
    {"ﾍﾞｱﾘﾝｸﾞ 静荷重 安全率",       2, false, true},
    {"ﾍﾞｱﾘﾝｸﾞ 回転寿命(10^6)",      2, true,  false},
    {"ﾍﾞｱﾘﾝｸﾞ 往復寿命(10^6)",      2, false, true},
    {"ﾎｲ-ﾙ    外径",                0, true,  false},
    {"ﾎｲ-ﾙ    外幅",                0, false, false},
    {"ﾎｲ-ﾙ   有効幅",               0, false, false},
    {"ﾎｲ-ﾙ   硬度 (HB)",            0, false, false},
    {"ﾚ-ﾙ    硬度 (HB)",            0, false, false},
    {"許容 面圧 (kgf/mm^2)",        0, true,  false},
    {"許容 面圧荷重  (kgf)",        3, false, false},
    {"面圧 安全率",                 3, false, true},
    {"ﾋﾟﾝ 負荷までの距離(mm)",      1, true,  false},
    {"ﾋﾟﾝ 曲げﾓ-ﾒﾝﾄ    (kgf*m)",    2, false, false},
    {"許容 ﾋﾟﾝ 曲げ応力(kgf/mm^2)", 1, false, false},
    {"所要 ﾋﾟﾝ径       (mm)",       1, false, true},
    {"外輪 許容静荷重 (kgf)",       0, true,  true},
    {"外輪 P / P1",                 3, false, false},
    {"外輪 回転寿命 (10^6)",        3, false, false},
    {"外輪 往復寿命 (10^6)",        3, false, false},
    {"外輪 往復寿命 安全率",        3, false, true},
};
struct Heading {
    const char* line[3];
    const char* name;  // the arrangement in the no-bearing note
};
constexpr Heading kHeads[kArrangements + 1] = {
    {{"", "", ""}, ""},
    {{"1", "ﾀｲﾔ 無し", "6300 系"}, "ﾀｲﾔ 無し 6300 系"},
    {{"2", "ﾀｲﾔ 付き", "6000 系"}, "ﾀｲﾔ 付き 6000 系"},
    {{"3", "ﾀｲﾔ 付き", "6200 系"}, "ﾀｲﾔ 付き 6200 系"},
    {{"4", "ﾀｲﾔ 付き", "6300 系"}, "ﾀｲﾔ 付き 6300 系"},
};
// clang-format on

constexpr int16_t kBlue = 3;
constexpr float kRed = 1;
constexpr double kNoteSize = 10;

void fillTable(const WheelCheck& check) {
    for (int r = 1; r <= kResultRows; ++r)
        for (int k = 0; k <= kArrangements; ++k) fw::O_(r, k) = 0;
    for (int k = 1; k <= kArrangements; ++k) {
        for (int line = 1; line <= 3; ++line) fw::Head_Txt(line, k) = kHeads[k].line[line - 1];
        if (!check.column[k].found) continue;
        for (int r = 1; r <= kResultRows; ++r) fw::O_(r, k) = check.column[k].value[r];
    }
    fw::O_(0, 0) = kResultRows;
    for (int r = 1; r <= kResultRows; ++r) {
        fw::O_Txt(r, 0) = kResultLines[r].title;
        fw::Col_Keta(r) = kResultLines[r].decimals;
        fw::Row_Space(r) = kResultLines[r].ruleAbove ? 0.5f : 0;
        fw::Row_Color(r) = kResultLines[r].blue ? kBlue : 0;
    }
}

// Under the table, one line per arrangement that found no bearing, a
// table row's pitch apart: all four stay above the foot of the page.
void printNotes(const WheelCheck& check) {
    float y = fw::Row_Y(kResultRows) + 7;
    for (int k = 1; k <= kArrangements; ++k) {
        if (check.column[k].found) continue;
        fw::Moji_XY(kRed, fw::Tbl_X0, y, kNoteSize,
                    std::string(kHeads[k].line[0]) + " (" + kHeads[k].name + ") は 条件を満たす ﾍﾞｱﾘﾝｸﾞ が ありません");
        y += 3.9f;
    }
}

}  // namespace

void c_Wheel_O(float Typ_Pin, float Ef, float Fw, float Dwi, float Hw, float Hr, float HB_Plus, float Bwe, float Stw,
               float Life_min) {
    const WheelCheck check = checkWheels({Typ_Pin, Ef, Fw, Dwi, Hw, Hr, HB_Plus, Bwe, Stw, Life_min});
    if (check.hardRail) svc::services().msgBox(hardRailWarning(), svc::kOkOnly, fw::Pro_Name);
    if (check.error != WheelError::None) {
        svc::services().msgBox(wheelErrorText(check.error, check.errorValue), svc::kOkOnly, "Sub c_Wheel_O");
        return;
    }
    fillTable(check);
    // Titles 28 characters wide: 「許容 ﾋﾟﾝ 曲げ応力(kgf/mm^2)」 takes 27, so
    // 25 put its end across the first value column's rule.
    constexpr float kTitleWidth = 28;
    // Value columns of 12 characters hold a small value in E notation
    // (" 1.42E-05 ", aligned at its point) inside its rules; at 9 points the
    // four of them end inside the frame line.
    fw::PrintiL_V(fw::Tbl_X0, fw::Tbl_Y0, -9, 0, 3, -1, kResultRows, kArrangements, kTitleWidth, 12);
    printNotes(check);
}

}  // namespace carriage_roller_sizing
