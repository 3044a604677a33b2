#include "fw/table_printer_titled.h"

#include <algorithm>
#include <cstdlib>

#include "fw/form.h"
#include "fw/messages.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/page.h"

namespace fw {
namespace {

using table_print::kMaxColumns;

const char* const kTitle = "Sub PrintiL";

// Refusals before anything is drawn.
void checkArguments(int Jmax, long long J, float nHead, const table_print::Rows& rows, int Iend, float Lm,
                    float Ld) {
    if (Lm == 0) {
        Msg_1("Lm", Lm, kTitle);
        endProgram();
    }
    if (Jmax > 0 && Ld == 0) {
        Msg_2("Jmax", Jmax, "Ld", Ld, kTitle);
        endProgram();
    }
    if (J > kMaxColumns) {
        Msg_1("Jmax", Jmax, kTitle);
        endProgram();
    }
    // Col_Keta is read by row.
    const int lastRow = std::min({O_.lastRow(), O_Txt.lastRow(), Col_Keta.upper(), Row_Y.upper()});
    if (!rows.range.empty() && rows.range.last > lastRow) {
        Msg_2("Ista", rows.first, "Iend", Iend, kTitle);
        endProgram();
    }
    if (!(nHead + 1 <= Head_Txt.lastRow())) {
        Msg_1("nHead", nHead, kTitle);
        endProgram();
    }
}

// Grey top rule and row rules; the bottom and the column lines in plain
// black at width 1.
void drawFrame(const table_print::TableRun& run, table_print::RowRange range, int J, float xl, float xr, float Y0,
               float nHead) {
    table_print::drawTopAndRowRules(range, xl, xr, Y0, nHead, 0.4f);
    pm::Page* page = PubObj;
    if (!page) return;
    const float yb = run.y() - 0.4f + run.pitch() + 0.5f;
    const float yt = nHead > 0 ? Y0 : Y0 - 0.5f;
    page->setDrawWidth(1);
    page->line(xl, yb, xr, yb, Color_N(9));
    for (int c = 0; c <= J; ++c) page->line(Col_X(c) - 2, yb, Col_X(c) - 2, yt, Color_N(9));
    page->line(xr, yb, xr, yt - 0.2f, Color_N(9));
}

// Column widths and header lines 1..4 of the columns the input rows may
// use, within the tables.
void clearColumns(int J) {
    const int last = std::min<int>({std::max<int>({J, nInp_E, nInp_M}), Head_Txt.lastCol(), Col_Width.upper()});
    for (int c = 0; c <= last; ++c) {
        Col_Width(c) = 0;
        for (int k = 1; k <= 4; ++k) Head_Txt(k, c).clear();
    }
}

}  // namespace

void PrintiL_V(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax, float Lm,
               float Ld) {
    using namespace table_print;
    const Rows rows = rowsOf(Ista, Iend);
    const RowRange range = rows.range;
    const long long wideJ = std::llabs(static_cast<long long>(Jmax));
    checkArguments(Jmax, wideJ, nHead, rows, Iend, Lm, Ld);
    const int J = static_cast<int>(wideJ);

    TableRun run(Fsize, Pitch, Y0, false);
    const float M = run.M();

    NumberColumn columns[kMaxColumns + 1];
    for (int c = 0; c <= J; ++c) {
        columns[c] = measureColumn(c, range, M);
        N_(c) = static_cast<float>(columns[c].digits);
    }

    const float width = Ld == 0 ? 10 : Ld;
    Col_X(0) = X0 + 2;
    if (J >= 1) {
        Col_X(1) = Col_X(0) + M * Lm + 4;
        for (int c = 2; c <= J; ++c) Col_X(c) = Col_X(c - 1) + M * width;
    }
    Col_X(J + 1) = Col_X(J) + M * width + 2;

    run.bands(J, Y0, nHead, range.count(), 1);

    run.header(
        nHead,
        [&](int k) {
            for (int c = 0; c <= J; ++c) run.printAt(Col_X(c), Head_Txt(k, c));
        },
        0.5f * M);

    run.rows(range, Ista, [&](int r) {
        run.printAt(Col_X(0), O_Txt(r, 0));
        const bool zeroShown = run.zerosShown() && !(r == Iend && Zero_Last_Off != 0);
        for (int c = 1; c <= J; ++c) run.printNumber(Pround(O_(r, c), Col_Keta(r)), columns[c], Col_X(c), zeroShown);
    });

    const float xl = Col_X(0) - 2;
    const float xr = Col_X(J) + M * width;
    // Nothing printed, nothing to frame.
    if (nHead > 0 || !range.empty()) drawFrame(run, range, J, xl, xr, Y0, nHead);

    shiftColumnsToRules(J, xr);
    run.finish();
    clearColumns(J);
}

void PrintiL(float X0, float Y0, float Fsize, float Pitch, float nHead, int16_t Ista, int16_t Iend, int16_t Jmax,
             float Lm, float Ld) {
    PrintiL_V(X0, Y0, Fsize, Pitch, nHead, Ista, Iend, Jmax, Lm, Ld);
}

}  // namespace fw
