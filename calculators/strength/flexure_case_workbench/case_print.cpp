// The printed list of a textbook case: the five maxima and the values at
// the 21 points along the beam.
#include <algorithm>
#include <cmath>
#include <string>

#include "case_window.h"
#include "fw/column_fit.h"
#include "fw/number_text.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

// Row colour codes of the printer.
constexpr int16_t kRed = 1, kBlue = 3;
// The values' table ends short of the diagrams' labels at 110.
constexpr double kValuesRight = 108, kValuesLeftMost = 5;
constexpr float kValuesLeft = 20;

// Blue within the limit, red beyond `red`, red and bold beyond `bold`.
void limitColour(int row, double value, double red, double bold) {
    fw::Row_Color(row) = value > red ? kRed : kBlue;
    fw::Row_Bold(row) = value > bold ? 1 : 0;
}

// The designation of the section adopted in the picker, or "Ix Zx 指定値".
std::string sectionTitle() {
    const int adopted = static_cast<int>(fw::R_(0, 2));
    if (adopted != 0 && fw::R_Txt.contains(adopted, 0)) return fw::R_Txt(adopted, 0);
    return "Ix Zx 指定値";
}

void printMaxima() {
    const CaseWindowState& s = caseState;
    struct Line {
        const char* name;
        float value;
        const char* unit;
    };
    const Line lines[] = {{"F max   ", s.Fmax, "(kgf)"},
                          {"M max   ", s.Mmax, "(kgf*m)"},
                          {"δmax   ", s.dmax, "(mm)"},
                          {"i max   ", s.imax, "(rad)"},
                          {"応力max ", s.smax, "(kgf/mm^2)"}};
    for (int r = 1; r <= 5; ++r) {
        fw::O_Txt(r, 1) = lines[r - 1].name;
        fw::O_(r, 2) = lines[r - 1].value;
        fw::O_Txt(r, 3) = lines[r - 1].unit;
    }
    const int16_t keta[] = {-1, 5, -1}, width[] = {9, 11, 12};
    for (int j = 1; j <= 3; ++j) {
        fw::Col_Keta(j) = keta[j - 1];
        fw::Col_Width(j) = width[j - 1];
    }
    fw::Row_Space(5) = 0.5f;
    const double L = s.in.L;
    limitColour(3, std::fabs(s.dmax), L / 300, L / 100);
    limitColour(5, s.smax, 14, 20);
    fw::PrintJL(21, 55, 10, 0, 0, -1, 5, 3);
}

// The rows of the table that hold position X: the first row at or beyond
// X in blue, underlined when it is X itself, and the row before it blue too
// when X lies between them.
void markRowsOf(float X) {
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        if (fw::R_(r, 1) < X) continue;
        fw::Row_Color(r) = kBlue;
        if (fw::R_(r, 1) == X)
            fw::Row_Under(r) = 1;
        else if (r > 1)
            fw::Row_Color(r - 1) = kBlue;
        return;
    }
}

void printValues() {
    // clang-format off
    static const char* const heads[6][3] = {
        {"位置", "  X", "  mm    "},   {"せん断", "  F", "  kgf   "}, {"ﾓ-ﾒﾝﾄ", "  M", "kgf*m   "},
        {"たわみ", "  δ", "  mm    "}, {"傾斜角", "  i", " rad    "}, {"応力", " Sm", "Kgf/mm^2"}};
    // clang-format on
    const int16_t keta[] = {1, 0, 1, 2, 4, 2}, width[] = {7, 7, 8, 8, 10, 9};
    for (int j = 1; j <= 6; ++j) {
        for (int line = 1; line <= 3; ++line) fw::Head_Txt(line, j) = heads[j - 1][line - 1];
        fw::Col_Keta(j) = keta[j - 1];
        fw::Col_Width(j) = width[j - 1];
    }
    for (int r = 6; r <= fw::Ri_MAX; r += 5) fw::Row_Space(r) = 0.5f;
    if (pm::Control* x = Form2.find("txtX"); x && !x->text().empty())
        markRowsOf(static_cast<float>(fw::Val(x->text())));
    for (int r = 1; r <= fw::Ri_MAX; ++r) {
        for (int j = 1; j <= 5; ++j) fw::O_(r, j) = fw::R_(r, j);
        fw::O_(r, 6) = std::fabs(fw::R_(r, 6));
    }
    // Columns as wide as their longest value (E notation of extreme beams),
    // the font smaller where the table would reach the diagrams.
    // Still too wide at the least size, it starts further left.
    const float size = fw::fitTableBefore(1, 6, fw::Ri_MAX, 3, kValuesLeft, kValuesRight, 10);
    int characters = 0;
    for (int j = 1; j <= 6; ++j) characters += fw::Col_Width(j);
    const double M = fw::table_print::charWidth(size);
    const double tableWidth = 0.8 * M + 0.5 + M * characters;
    const bool leastSize = size <= 8;
    const float x0 =
        leastSize ? static_cast<float>(std::clamp(kValuesRight - tableWidth, kValuesLeftMost, double{kValuesLeft}))
                  : kValuesLeft;
    fw::PrintJL_2(x0, 80, size, 0, 3, -1, fw::Ri_MAX, 6);
    fw::Row_Flag_Clr();
}

}  // namespace

void Print_R(int, int) {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    fw::Moji_XY(-1, 177, 52, -10, sectionTitle());
    fw::Moji_XY(0, 21, 52.5, -10, "           最大値              ");
    printMaxima();
    printValues();
}

}  // namespace flexure_case_workbench
