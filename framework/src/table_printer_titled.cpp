#include "fw/table_printer_titled.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "fw/form.h"
#include "fw/messages.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "table_layout.h"

namespace fw {
namespace {

using table_print::kMaxColumns;

// The standard printer, or the older one of a program: its own layout and
// spacing, text cells in rows without decimals, no rules and no bands.
struct Form {
    const char* title;
    bool older;
    table_print::RuleStyle rules;
};

// Refusals before anything is drawn. The older form takes ten characters
// for a width of 0 instead of refusing it.
void checkTitledArguments(const Form& form, int Jmax, long long J, float nHead, const table_print::Rows& rows, int Iend,
                    float Lm, float Ld) {
    if (!form.older && Lm == 0) {
        Msg_1("Lm", Lm, form.title);
        endProgram();
    }
    if (!form.older && Jmax > 0 && Ld == 0) {
        Msg_2("Jmax", Jmax, "Ld", Ld, form.title);
        endProgram();
    }
    if (J > kMaxColumns) {
        Msg_1("Jmax", Jmax, form.title);
        endProgram();
    }
    // Col_Keta is read by row.
    const int lastRow = std::min({O_.lastRow(), O_Txt.lastRow(), Col_Keta.upper(), Row_Y.upper()});
    if (!rows.range.empty() && rows.range.last > lastRow) {
        Msg_2("Ista", rows.first, "Iend", Iend, form.title);
        endProgram();
    }
    if (!(nHead + 1 <= Head_Txt.lastRow())) {
        Msg_1("nHead", nHead, form.title);
        endProgram();
    }
}

// Top rule and row rules in the grey of the style; the bottom and the column
// lines plain black.
void drawTitledFrame(const table_print::RuleStyle& style, const table_print::TableRun& run, table_print::RowRange range,
               int J, float xl, float xr, float Y0, float nHead) {
    using table_print::blackLine;
    table_print::drawTopAndRowRules(style, range, xl, xr, Y0, nHead, 0.4f);
    const float yb = run.y() - 0.4f + run.pitch() + 0.5f;
    const float yt = nHead > 0 ? Y0 : Y0 - 0.5f;
    blackLine(xl, yb, xr, yb);
    for (int c = 0; c <= J; ++c) blackLine(Col_X(c) - 2, yb, Col_X(c) - 2, yt);
    blackLine(xr, yb, xr, yt - 0.2f);
}

// Column widths (with `decimals` also Col_Keta) and header lines 1..4 of
// columns 0..last, within the tables.
void clearColumns(int last, bool decimals) {
    last = std::min<int>({last, Head_Txt.lastCol(), Col_Width.upper(), Col_Keta.upper()});
    for (int c = 0; c <= last; ++c) {
        Col_Width(c) = 0;
        if (decimals) Col_Keta(c) = 0;
        for (int k = 1; k <= 4; ++k) Head_Txt(k, c).clear();
    }
}

int leadingBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return static_cast<int>(first == std::string::npos ? s.size() : first);
}

void printTitled(const Form& form, float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend,
                 int Jmax, float Lm, float Ld) {
    using namespace table_print;
    const Rows rows = rowsOf(Ista, Iend);
    const RowRange range = rows.range;
    const long long wideJ = std::llabs(static_cast<long long>(Jmax));
    checkTitledArguments(form, Jmax, wideJ, nHead, rows, Iend, Lm, Ld);
    const int J = static_cast<int>(wideJ);

    Spacing spacing;
    if (form.older) {
        const long long wideLine = std::llabs(static_cast<long long>(Ista));
        spacing = {2.0f, static_cast<int>(std::min<long long>(wideLine, INT_MAX)), 1.0, 1.1, true};
    }
    TableRun run(Fsize, Pitch, Y0, false, spacing);
    const float M = run.M();

    NumberColumn columns[kMaxColumns + 1];
    for (int c = 0; c <= J; ++c) {
        columns[c] = measureColumnAsPrinted(c, range, M, [](int r) { return Col_Keta(r); });
        if (form.older) columns[c].shift = 0;
        N_(c) = static_cast<float>(columns[c].digits);
    }

    const float width = Ld == 0 ? 10 : Ld;
    if (form.older) {
        const float titleWidth = Lm == 0 ? 10 : Lm;
        Col_X(0) = X0;
        if (J >= 1) Col_X(1) = X0 + M * (titleWidth + 1);
        for (int c = 2; c <= J; ++c) Col_X(c) = Col_X(c - 1) + M * (width + 1);
    } else {
        Col_X(0) = X0 + 2;
        if (J >= 1) {
            Col_X(1) = Col_X(0) + M * Lm + 4;
            for (int c = 2; c <= J; ++c) Col_X(c) = Col_X(c - 1) + M * width;
        }
        Col_X(J + 1) = Col_X(J) + M * width + 2;
    }

    run.bands(form.rules, J, Y0, nHead, range, 1);

    run.header(
        nHead,
        [&](int k) {
            for (int c = 0; c <= J; ++c) run.printAt(Col_X(c), Head_Txt(k, c));
        },
        (form.older ? 0.8f : 0.5f) * M);

    run.rows(range, Ista, [&](int r) {
        run.printAt(Col_X(0), O_Txt(r, 0));
        const bool zeroShown = run.zerosShown() && !(r == Iend && Zero_Last_Off != 0);
        // The older form prints a row without decimals as texts, indented
        // like its title.
        const bool texts = form.older && Col_Keta(r) < 0;
        const int indent = texts ? leadingBlanks(O_Txt(r, 0)) : 0;
        for (int c = 1; c <= J; ++c) {
            if (texts)
                run.printAt(Col_X(c) + (columns[c].digits - 2 - indent) * static_cast<double>(M), O_Txt(r, c));
            else
                run.printNumber(ShownValue(O_(r, c), Col_Keta(r)), columns[c], Col_X(c), zeroShown);
        }
    });

    const float xl = Col_X(0) - 2;
    const float xr = Col_X(J) + M * width;
    // Nothing printed, nothing to frame.
    if (!form.older && (nHead > 0 || !range.empty())) drawTitledFrame(form.rules, run, range, J, xl, xr, Y0, nHead);

    shiftColumnsToRules(J, xr);
    run.finish();
    const int inputColumns = std::max<int>(nInp_E, nInp_M);
    if (form.older)
        clearColumns(inputColumns, true);
    else
        clearColumns(std::max(J, inputColumns), false);
}

}  // namespace

void PrintiL_V(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax, float Lm,
               float Ld) {
    const Form form{"Sub PrintiL", false, table_print::programRuleStyle()};
    printTitled(form, X0, Y0, Fsize, Pitch, nHead, Ista, Iend, Jmax, Lm, Ld);
}

// A program's own rules are those of PrintiL_V; PrintiL keeps the standard
// ones, or is the older printer altogether.
void PrintiL(float X0, float Y0, float Fsize, float Pitch, float nHead, int16_t Ista, int16_t Iend, int16_t Jmax,
             float Lm, float Ld) {
    const Form standard{"Sub PrintiL", false, {}};
    const Form older{"Sub Printi", true, {.bands = false}};
    printTitled(variant().olderPrintiL ? older : standard, X0, Y0, Fsize, Pitch, nHead, Ista, Iend, Jmax, Lm, Ld);
}

}  // namespace fw
