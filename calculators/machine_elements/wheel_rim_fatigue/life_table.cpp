/*
 * Draws the start page: the formulas on top and below them a table of ring life against load
 * ratio. Draw_Life_Table() clears the page, writes the formulas, and fills the framework's shared
 * table arrays from rimLife() and kColumns before PrintJL_2 prints them. The heading over the two
 * life criteria comes last, because it is placed by the column positions of the table.
 */
#include <string>

#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "wheel_rim_fatigue.h"

namespace wheel_rim_fatigue {

namespace {

namespace names = fw::names;

constexpr float kTableX = 30, kTableY = 50;

// Columns 1..7: the two header lines, decimals, width and band.
struct Column {
    const char* head1;
    const char* head2;
    int16_t decimals, width;
    float band;
};
// clang-format off
constexpr Column kColumns[] = {
    {"K",          "P / P1",  2, 8,  .997f},
    {"応力",       "N/mm^2 ", 2, 9,  .989f},
    {"10^n の n",  " ",       6, 12, .989f},
    {"L 寿命",     "回転 ",   2, 14, .989f},
    {"10^n の n",  " ",       6, 14, .899f},
    {"L10 寿命",   "回転 ",   2, 16, .899f},
    {"L10 / L",    " ",       2, 9,  .899f},
};
// clang-format on

void writeFormulas() {
    fw::Moji_XY(1, 33, 11, 10, "P1 = 180 * [I*N/(Y*R)] 外輪 静破壊荷重     I*N/(Y*R) は 形番 で決まる値");
    fw::Moji_XY(0, 33, 19, 10, "P = 負荷 (kgf)     K = P / P1");
    fw::Moji_XY(0, 33, 24, 10, "S = 250 * K       安全寿命の時 の 外輪内径 引張応力 (kgf/mm^2)");
    fw::Moji_XY(0, 33, 29, -10, "n = 190 * S ^ (-0.873) + 1.48");
    fw::Moji_XY(0, 33, 34, -10, "累積破壊確率 10% の 総回転数 = L10 = 10^n");
}

void fillTable() {
    for (int row = 1; row <= kTableRows; ++row) {
        const RimLife r = rimLife(row);
        // Has to keep the order of kColumns, since the loop pairs values and headers by position
        // alone.
        const float values[] = {r.K, r.stress, r.ns, r.safeLife, r.N10, r.L10, r.ratio};
        for (int col = 1; col <= 7; ++col) fw::O_(row, col) = values[col - 1];
    }
    for (int col = 1; col <= 7; ++col) {
        const Column& c = kColumns[col - 1];
        fw::Head_Txt(1, col) = c.head1;
        fw::Head_Txt(2, col) = c.head2;
        fw::Col_Keta(col) = c.decimals;
        fw::Col_Width(col) = c.width;
        fw::Col_Band(col) = c.band;
    }
    // Half a line of extra space at every fifth row divides the table into blocks.
    for (int row : {5, 10, 15, 20}) fw::Row_Space(row) = .5f;
}

// The heading over the two criteria, closed down to the table by short
// strokes at the group edges.
void groupHeading() {
    fw::table_print::blackLine(fw::Col_X(1), 44, fw::Col_X(8), 44);
    fw::Moji_XY(0, fw::Col_X(3) + 8, 48, 10, "安全寿命の時");
    fw::Moji_XY(0, fw::Col_X(6) + 6, 48, 10, "L10の時");
    drawing::Ko = 1;
    // The strokes stand at the group edges: columns 2 to 4 belong to the safe life, 5 to 7 to L10,
    // and Col_X(8) is the right edge of the last column.
    for (int col : {1, 2, 5, 8}) drawing::Gi(1.0001f, fw::Col_X(col), 135, fw::Col_X(col), 139);
}

}  // namespace

void Draw_Life_Table() {
    // Makes this window the current page before anything is written.
    fw::PubObj = &Form1;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Form1.cls();
    fw::Sousa_Hide();
    writeFormulas();
    fillTable();
    fw::PrintJL_2(kTableX, kTableY, 10, 0, 2, -1, kTableRows, 7);
    groupHeading();
    // Counts the drawings of the table, so it is 1 after the start.
    ++fw::nCALC;
}

}  // namespace wheel_rim_fatigue
