/*
 * Lists the computed family as a table on the current page. Print_R sets the column headings for
 * the family, copies the rows from fw::R_ to the print table fw::O_, adds a totals row on request,
 * and has the framework print it. The heading band and the totals caption are then drawn over the
 * finished table.
 */
#include "fw/pen.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gravity_droop_chart.h"
#include "svc/services.h"

namespace gravity_droop_chart {
namespace {

constexpr float kTblX = 20, kTblY = 38;
constexpr int kLastColumn = 8;

struct Column {
    const char* line1;
    const char* line2;
    int16_t width;
    int16_t digits;  // -1: the text of R_Txt
};

// Column 0 by family.
// clang-format off
constexpr Column kSizeColumn[] = {
    {"ｱﾝｸﾞﾙ",      "呼び",    10, -1},
    {"ﾁｬﾝﾈﾙ",      "呼び",    15, -1},
    {"H形鋼",      "呼び",    20, -1},
    {"丸棒",       "直径",     6,  1},
    {"SGP",        "呼び(A)",  9,  1},
    {"Sch 80",     "呼び(A)",  9,  1},
    {"Sch 160",    "呼び(A)",  9,  1},
    {"角 ﾊﾟｲﾌﾟ",   "呼び",    11, -1},
    {"矩形 ﾊﾟｲﾌﾟ", "呼び",    15, -1},
};
// Columns 1 to 8, and the band behind each column 0 to 8.
constexpr Column kValueColumns[] = {
    {"単重", "kg/m", 8, 1}, {" Ix ", "cm^4", 10, 5},
    {"Lmin", " m ", 8, 1},  {"Lmax", " m ", 8, 1}, {"Ymax", "mm", 8, 1},
    {"Lmin", " m ", 8, 1},  {"Lmax", " m ", 8, 1}, {"Ymax", "mm", 8, 1},
};
constexpr float kBands[] = {.997f, 0, .989f, .899f, .899f, .896f, .899f, .899f, .896f};
// clang-format on

void setColumn(int j, const Column& c) {
    fw::Head_Txt(1, j) = c.line1;
    fw::Head_Txt(2, j) = c.line2;
    fw::Col_Width(j) = c.width;
    fw::Col_Keta(j) = c.digits;
}

// Columns 3, 5 and 6 summed into row `row`, every other cell 0 (blank).
void totalsRow(int row) {
    // Clears the whole row first, because the print table may still hold cells of an earlier,
    // longer listing.
    for (int j = 0; j <= kLastColumn; ++j) {
        fw::O_(row, j) = 0;
        fw::O_Txt(row, j).clear();
    }
    for (int j : {3, 5, 6}) {
        float sum = 0;
        // Adds up the rows already copied into the print table, so this must run after the copying
        // loop. With ten round bars the row is 11 and rows 1 to 10 are summed.
        for (int i = 1; i < row; ++i) sum += fw::O_(i, j);
        fw::O_(row, j) = sum;
    }
    fw::Row_Under(row) = 1;
    fw::Row_Color(row) = 3;
    fw::Row_Space(row) = 0.5f;
    fw::Zero_Last_Off = -1;
}

// The band over the header naming the two beam kinds.
void beamKindBand() {
    fw::LineX(.333f, fw::Col_X(0), kTblY - 5, fw::Col_X(9));
    // Rules stand at the borders of the first three columns and around each beam kind's group,
    // columns 3 to 5 and 6 to 8; index 9 is the right edge of column 8.
    for (int j : {0, 1, 2, 3, 6, 9}) fw::LineY(.333f, fw::Col_X(j), kTblY, kTblY - 5);
    fw::Moji_XY(0, fw::Col_X(4) + 2, kTblY - 2, 10, "片持ち梁               両端支持梁");
}

}  // namespace

void Print_R(int /*flag*/, int totals) {
    const int rows = fw::Ri_MAX;
    if (rows <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    // Keeps the index into the nine size headings within range.
    if (ZAI < 1 || ZAI > 9) return;
    setColumn(0, kSizeColumn[ZAI - 1]);
    for (int j = 1; j <= kLastColumn; ++j) setColumn(j, kValueColumns[j - 1]);
    for (int j = 0; j <= kLastColumn; ++j) fw::Col_Band(j) = kBands[j];
    // Sets extra spacing at rows 6, 11, 16 and so on, which splits the list into groups of five.
    for (int i = 6; i <= rows; i += 5) fw::Row_Space(i) = 0.5f;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 0; j <= kLastColumn; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j).clear();
        }
        fw::O_Txt(i, 0) = fw::R_Txt(i, 0);
    }
    const int last = totals != 0 ? rows + 1 : rows;
    if (totals != 0) totalsRow(last);
    fw::PrintJL_2(kTblX, kTblY, 10, 0, 2, -1, last, -kLastColumn);
    // Drawn after the table because the band and the caption take their places from the column and
    // row positions of the table just laid out.
    beamKindBand();
    if (totals != 0) fw::Moji_XY(3, kTblX + 2, fw::Row_Y(last) + 1, 10, "合計");
    fw::Row_Flag_Clr();
}

}  // namespace gravity_droop_chart
