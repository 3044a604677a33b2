/*
 * Draws a table on the page PubObj from the shared tables: numbers from O_, texts from O_Txt,
 * headings from Head_Txt, layout from the column and row tables. PrintJL checks its arguments,
 * measures the columns, then lets one TableRun carry the y position down through heading and rows.
 * The rows leave their y in Row_Y, from which the frame is drawn afterwards, so that order must be
 * kept. Without a page TableRun skips its drawing but still works out positions. Several flags
 * last for one call and are cleared on the way or at its end.
 */
#include "fw/table_printer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "resets/registry.h"
#include "svc/services.h"
#include "string_pieces.h"
#include "table_layout.h"

namespace fw {

Table2<std::string> Head_Txt("Head_Txt", 500, 100);
// Decimals per column; a negative entry marks a text column, printed from O_Txt.
Table1<int16_t> Col_Keta("Col_Keta", 0, 500);
Table1<int16_t> Col_Width("Col_Width", 0, 500);
Table1<float> Col_Band("Col_Band", 0, 50);
Table1<int16_t> Head_Color("Head_Color", 0, 5000);
Table1<int16_t> Row_Color("Row_Color", 0, 5000);
Table1<int16_t> Row_Bold("Row_Bold", 0, 5000);
Table1<int16_t> Row_Under("Row_Under", 0, 5000);
Table1<float> Row_Space("Row_Space", 0, 5000);
// Nonzero hides the zeros of row Iend, for the next PrintJL only.
int16_t Zero_Last_Off = 0;
Table1<float> Col_X("Col_X", 0, 5000);
Table1<float> Row_Y("Row_Y", 0, 5000);

namespace {

using table_print::kMaxColumns;

const char* const kTitle = "Sub PrintJL";
// Rows of the flags each call clears.
constexpr int kClearedRows = 100;

// Int() of a digit count: whole, and tame for NaN and infinities.
int wholePart(double x) {
    // Tested first because clamp lets NaN through; the clamp in turn keeps infinities and huge
    // values where the cast to int is defined.
    if (std::isnan(x)) return 0;
    return static_cast<int>(std::clamp(std::floor(x), -1.0e6, 1.0e6));
}

// Digits before the point as the printer counts them: 0.4343 is a little
// above log10(e), so 9.9999 counts 2.
double digitLog(double magnitude) { return 0.4343 * std::log(magnitude); }

// Whether the number text of v is in E notation ("3.25E+10"): only a value
// of seven or more integer digits can be, so the others are not formatted.
// An infinite value (printed 1.#INF) has no digits to align by either: it
// starts where an E-notation value does.
bool inENotation(float v) {
    return !std::isfinite(v) || (std::fabs(v) >= 1e6f && NumTextSigned(v).find('E') != std::string::npos);
}

// One less than the number of integer digits: 250 gives 0.4343 * 5.52 = 2.4, so 2. Values below 1
// come out as 0, and so does 0 itself, whose logarithm is minus infinity.
int magnitudeDigits(float v) { return std::max(0, wholePart(digitLog(std::fabs(v)))); }

// Integer digits a plain value is aligned by; a value in E notation has
// none of its own: it starts where the column's widest plain value starts,
// instead of running right of the column by its exponent.
int plainDigits(float v) { return inENotation(v) ? 0 : magnitudeDigits(v); }

// Decade of a column's largest value, for the sign-room test.
double decadeOf(float vmax) {
    struct Step {
        double below, decade;
    };
    static const Step steps[] = {{0.009999, 0.001}, {0.09999, 0.01},    {0.9999, 0.1}, {9.9999, 1},
                                 {99.9999, 10},     {999.9999, 100},    {10000, 1000}, {100000, 10000},
                                 {1000000, 100000}, {10000000, 1000000}};
    // 250 is below 999.9999 and gives 100. A negative maximum already stops at the first step,
    // 0.001.
    for (const Step& s : steps)
        if (vmax < s.below) return s.decade;
    return vmax;
}

std::string withoutTrailingBlanks(const std::string& s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

using pieces::blank;

// Band colour from the first three decimals of the code, each 0..9 of 255.
pm::Colour bandColour(float code) {
    // Only the fraction counts: .905 has the digits 9, 0 and 5, which become the components 255, 0
    // and 142.
    const float f = Frac_Part(code);
    auto component = [&](int n) { return static_cast<int>(std::lround(Keta_N(f, n) * 255.0 / 9.0)); };
    return pm::rgb(component(1), component(2), component(3));
}

void clearRowFlags(int first, int last) {
    for (int r = first; r <= last; ++r) {
        Row_Under(r) = 0;
        Row_Color(r) = 0;
        Row_Bold(r) = 0;
        Row_Space(r) = 0;
    }
}

// Refusals before anything is drawn.
void checkArguments(long long J, float nHead, const table_print::Rows& rows, int Iend) {
    if (J == 0) endAfterMessage("Jmax = 0", svc::kOkOnly, kTitle);
    // PrintJL's array of measured columns has kMaxColumns + 1 places, so a higher column would run
    // past it.
    if (J > kMaxColumns) endAfterMessage("Jmax = " + fw::NumText(J), svc::kOkOnly, kTitle);
    // The rows read O_ and O_Txt and write Row_Y, so the shortest of the three sets the limit.
    const int lastRow = std::min({O_.lastRow(), O_Txt.lastRow(), Row_Y.upper()});
    if (!rows.range.empty() && rows.range.last > lastRow)
        endAfterMessage("Ista = " + fw::NumText(rows.first) + "   Iend = " + fw::NumText(Iend), svc::kOkOnly, kTitle);
    // The heading loop runs to line nHead + 1. The negated form refuses NaN as well.
    if (!(nHead + 1 <= Head_Txt.lastRow())) endAfterMessage("nHead = " + NumText(nHead), svc::kOkOnly, kTitle);
}

// Frame and rules all in the style's rules; the bottom rule one pitch below
// the last line.
void drawFrame(const table_print::RuleStyle& style, const table_print::TableRun& run, table_print::RowRange range,
               int c0, int J, float xl, float xr, float Y0, float nHead) {
    using table_print::ruleX, table_print::ruleY;
    table_print::drawTopAndRowRules(style, range, xl, xr, Y0, nHead, 0.41f);
    // run.y() is still that of the last printed line: at 50 with pitch 4 the bottom rule stands at
    // 53.59.
    const float yb = run.y() - 0.41f + run.pitch();
    ruleX(style, xl, yb, xr);
    const float yt = nHead > 0 ? Y0 : Y0 - 0.7f;
    // Col_X must still hold the cell starts here; after shiftColumnsToRules the 2 would be taken
    // off twice.
    for (int c = c0; c <= J; ++c) ruleY(style, Col_X(c) - 2, yb, yt - 0.01f);
    ruleY(style, xr, yb, yt - 0.01f);
}

}  // namespace

namespace table_print {

RuleStyle programRuleStyle() {
    const Variant& v = variant();
    return {v.tableRulePen, !v.noTableBands, v.plainBlackTableRules};
}

void ruleX(const RuleStyle& style, float x1, float y, float x2) {
    if (style.plainBlack)
        blackLine(x1, y, x2, y);
    else
        LineX(style.pen, x1, y, x2);
}

void ruleY(const RuleStyle& style, float x, float y1, float y2) {
    if (style.plainBlack)
        blackLine(x, y1, x, y2);
    else
        LineY(style.pen, x, y1, y2);
}

void blackLine(float x1, float y1, float x2, float y2) {
    pm::Page* page = PubObj;
    if (!page) return;
    page->setDrawWidth(1);
    page->line(x1, y1, x2, y2, pm::kBlack);
}

float charWidth(double fontSize) {
    // Half sizes round up, so 8.5 takes the width of 9. Beyond the listed sizes the size as given
    // is scaled: 20 gives 3.54.
    const double size = std::floor(fontSize + 0.5);
    if (size <= 8) return 1.48f;
    if (size == 9) return 1.63f;
    if (size == 10) return 1.77f;
    if (size == 11) return 1.98f;
    if (size == 12 || size == 13) return 2.13f;
    if (size == 14) return 2.51f;
    if (size == 15 || size == 16) return 2.83f;
    return static_cast<float>(fontSize / 5.65);
}

pm::Colour codeColour(int16_t code) {
    switch (code) {
        case 1: return Color_N(1);
        case 2: return Color_N(2);
        case 3: return Color_N(3);
        case 4: return Color_N(8);
        default: return Color_N(9);
    }
}

// The sign of Ista only switches the row numbers, its absolute value is the first row: -3 and 7
// print rows 3 to 7. With Iend at 0 or below, or before the first row, the range keeps its
// default.
Rows rowsOf(int Ista, int Iend) {
    Rows rows;
    rows.first = Iend < 0 ? 0 : std::llabs(static_cast<long long>(Ista));
    if (Iend != 0 && rows.first <= Iend) rows.range = {static_cast<int>(rows.first), Iend};
    return rows;
}

NumberColumn measureColumn(int col, RowRange rows, float M) {
    int digits = 0;
    float vmin = 1e9f, vmax = -1e9f;
    for (int r = rows.first; r <= rows.last; ++r) {
        const float v = O_(r, col);
        digits = std::max(digits, plainDigits(v));
        if (v < vmin) vmin = v;
        if (v > vmax) vmax = v;
    }
    NumberColumn column;
    column.digits = digits + 1;
    // Room for a minus sign: with a largest value of 250 the decade is 100, so a smallest value of
    // -120 moves the column right and -80 does not.
    if (vmin < 0 && std::fabs(vmin) > decadeOf(vmax)) column.shift = 1.5f * M;
    return column;
}

NumberColumn measureColumnAsPrinted(int col, RowRange rows, float M, const std::function<int(int r)>& decimals) {
    NumberColumn column = measureColumn(col, rows, M);
    // The leftmost glyph printed: a value's sign blank prints nothing.
    double leftmost = 0;
    for (int r = rows.first; r <= rows.last; ++r) {
        const float v = decimals ? Pround(O_(r, col), decimals(r)) : O_(r, col);
        // printNumber puts a zero on the units place, which lies at or right of the cell start.
        if (v == 0) continue;
        const double blank = NumTextSigned(v).front() == ' ' ? M : 0;
        leftmost = std::min(leftmost, numberStart(v, column, M) + column.shift + blank);
    }
    // Measured from the cell start, with the rule at -2, the limit is 0.5 - 2 = -1.5; a glyph at
    // -2.2 therefore adds 0.7 to the shift.
    const double least = kTextFromRule - 2;
    if (leftmost < least) column.shift = static_cast<float>(column.shift + (least - leftmost));
    return column;
}

TableRun::TableRun(float Fsize, float Pitch, float Y0, bool showPage, Spacing spacing)
    : spacing_(spacing), zerosShown_(Fsize > 0) {
    double size = std::fabs(static_cast<double>(Fsize));
    // Negated so that NaN falls back to 8 along with the sizes below it.
    if (!(size >= 8) || !std::isfinite(size)) size = 8;
    M_ = charWidth(size);
    pitch_ = Pitch >= 2 * M_ ? Pitch : spacing.raisedPitch * M_;
    // One pitch above Y0, because each line steps down before it prints.
    y_ = Y0 - pitch_;
    if (pm::Page* page = PubObj) {
        // finish() puts this size back, so a run has to end with it.
        savedFontSize_ = page->font().size;
        page->setFontSize(size);
        page->setDrawWidth(1);
        if (showPage) page->show();
    }
}

// Has to agree with the steps in rows(), since bands() sums these gaps for its depth. Where
// spaceAddsToPitch is off, only negative entries are gaps, -0.5 at pitch 4 adding 2; a positive
// one asks for a rule above its row.
double TableRun::gapBefore(int r) const {
    if (spacing_.spaceAddsToPitch) return Row_Space(r) * static_cast<double>(pitch_);
    return Row_Space(r) < 0 ? std::fabs(Row_Space(r)) * static_cast<double>(pitch_) : 0;
}

void TableRun::bands(const RuleStyle& style, int J, float Y0, float nHead, RowRange range, float extraDepth) {
    if (!style.bands) return;
    // The gaps before rows lower the last rows: the band reaches them too.
    double gaps = 0;
    for (int r = range.first; r <= range.last; ++r) gaps += gapBefore(r);
    const float bottom =
        static_cast<float>(Y0 + nHead * 2.34 * M_ + 2.2 * M_ * range.count() + gaps + extraDepth);
    for (int c = 0; c <= J; ++c) {
        // Reads the start of the next column, so Col_X(J + 1) must be set before the bands are
        // drawn.
        if (Col_Band(c) != 0 && PubObj)
            PubObj->fillBox(Col_X(c) - 0.9 * M_, Y0, Col_X(c + 1) - 1.1 * M_, bottom, bandColour(Col_Band(c)));
        Col_Band(c) = 0;
    }
}

void TableRun::header(float nHead, const std::function<void(int k)>& line, float tail) {
    if (!(nHead > 0)) return;
    for (int k = 1; k <= nHead + 1; ++k) {
        setColour(codeColour(Head_Color(k)));
        y_ = static_cast<float>(y_ + (k == spacing_.wideLine ? spacing_.wideStep : spacing_.step) * pitch_);
        line(k);
        endLine();
        Head_Color(k) = 0;
    }
    // Takes back the pitch rows() adds before its first line: that row lands only tail below
    // heading line nHead + 1, before any gap of its own.
    y_ = y_ - pitch_ + tail;
}

void TableRun::rows(RowRange range, int Ista, const std::function<void(int r)>& cells) {
    for (int r = range.first; r <= range.last; ++r) {
        if (pm::Page* page = PubObj) {
            page->setFontUnderline(Row_Under(r) != 0);
            page->setFontBold(Row_Bold(r) != 0);
        }
        setColour(codeColour(Row_Color(r)));
        if (spacing_.spaceAddsToPitch) {
            y_ = static_cast<float>(y_ + (1.0 + Row_Space(r)) * pitch_);
        } else {
            y_ += pitch_;
            if (Row_Space(r) < 0) y_ = static_cast<float>(y_ + std::fabs(Row_Space(r)) * pitch_);
        }
        if (Ista > 0) {
            // Each further digit moves the start one character width left, so the row numbers end
            // in line.
            const double w = r <= 9 ? 3.5 : r <= 99 ? 4.5 : 5.5;
            printAt(Col_X(0) - w * M_, NumTextSigned(r) + " ");
        }
        cells(r);
        Row_Y(r) = y_;
        setColour(Color_N(9));
        if (pm::Page* page = PubObj) {
            page->setFontUnderline(false);
            page->setFontBold(false);
        }
        endLine();
    }
}

void TableRun::printAt(double x, const std::string& text) const {
    pm::Page* page = PubObj;
    if (!page) return;
    page->setCurrentX(x);
    page->setCurrentY(y_);
    page->print(text, false);
}

// Counted in character widths from the cell start, sign place included. In a column of three
// digits 250 starts at -1 and 5 at 1, which puts both units digits at 2.
double numberStart(float v, NumberColumn column, float M) {
    const int d = inENotation(v) ? column.digits - 1 : magnitudeDigits(v);
    return (column.digits - 2 - d) * static_cast<double>(M);
}

void TableRun::printNumber(float v, NumberColumn column, float x, bool zeroShown) const {
    if (v != 0) {
        printAt(x + numberStart(v, column, M_) + column.shift, NumTextSigned(v) + " ");
    } else if (zeroShown) {
        // This text has no sign place, so it is set directly on the units place numberStart aligns
        // to.
        printAt(x + (column.digits - 1) * static_cast<double>(M_) + column.shift, "0");
    }
}

void TableRun::finish() {
    if (PubObj) PubObj->setFontSize(savedFontSize_);
    clearRowFlags(0, kClearedRows);
}

void TableRun::setColour(pm::Colour c) const {
    if (PubObj) PubObj->setForeColor(c);
}

void TableRun::endLine() const {
    if (PubObj) PubObj->print("", true);
}

void drawTopAndRowRules(const RuleStyle& style, RowRange range, float xl, float xr, float Y0, float nHead,
                        float above) {
    if (nHead > 0) ruleX(style, xl, Y0, xr + 0.2f);
    // Needs Row_Y as rows() left it, and Row_Space before finish() clears it.
    for (int r = range.first; r <= range.last; ++r)
        if (r == range.first || Row_Space(r) > 0) ruleX(style, xl, Row_Y(r) - above, xr);
}

void shiftColumnsToRules(int J, float xr) {
    // The loop takes the added 2 off again, so Col_X(J + 1) ends on the right edge and the other
    // entries on the rules left of their cells.
    Col_X(J + 1) = xr + 2;
    for (int c = 0; c <= J + 1; ++c) Col_X(c) -= 2;
}

}  // namespace table_print

// The signs of three arguments are switches: a negative Jmax prints column 0 too, a positive Ista
// prints row numbers, a positive Fsize prints zeros. Absolute values are taken in long long, so
// the lowest int does not overflow.
void PrintJL(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax) {
    using namespace table_print;
    const Rows rows = rowsOf(Ista, Iend);
    const RowRange range = rows.range;
    const long long wideJ = std::llabs(static_cast<long long>(Jmax));
    checkArguments(wideJ, nHead, rows, Iend);
    const int J = static_cast<int>(wideJ);
    const int c0 = Jmax < 0 ? 0 : 1;

    // A width of 0 in column 1 is taken to mean that no widths were given.
    if (Col_Width(1) == 0)
        for (int c = 1; c <= 20; ++c) Col_Width(c) = 10;

    TableRun run(Fsize, Pitch, Y0, true);
    const float M = run.M();
    const RuleStyle style = programRuleStyle();

    NumberColumn columns[kMaxColumns + 1];
    for (int c = c0; c <= J; ++c)
        if (Col_Keta(c) >= 0) columns[c] = measureColumnAsPrinted(c, range, M, [c](int) { return Col_Keta(c); });

    Col_X(0) = static_cast<float>(X0 + 0.8 * M + 0.5);
    // When column 0 is not printed, column 1 takes its place. Otherwise a column starts one width
    // after the one before: 10 characters at M = 1.77 make 17.7.
    for (int c = 1; c <= J; ++c) Col_X(c) = c == 1 && Jmax > 0 ? Col_X(0) : Col_X(c - 1) + M * Col_Width(c - 1);
    Col_X(J + 1) = Col_X(J) + M * Col_Width(J);

    // Filled before any text is printed, since a later fill would cover it.
    run.bands(style, J, Y0, nHead, range, 0);

    run.header(
        nHead,
        [&](int k) {
            for (int c = c0; c <= J; ++c)
                if (!blank(Head_Txt(k, c))) run.printAt(Col_X(c) - 0.7, withoutTrailingBlanks(Head_Txt(k, c)));
        },
        0.2f * M);

    run.rows(range, Ista, [&](int r) {
        const bool zeroShown = run.zerosShown() && !(r == Iend && Zero_Last_Off != 0);
        for (int c = c0; c <= J; ++c) {
            if (Col_Keta(c) < 0)
                run.printAt(Col_X(c), withoutTrailingBlanks(O_Txt(r, c)));
            else
                run.printNumber(ShownValue(O_(r, c), Col_Keta(c)), columns[c], Col_X(c), zeroShown);
        }
    });

    const float xl = (Jmax < 0 ? Col_X(0) : Col_X(1)) - 2;
    const float xr = Col_X(J) + M * Col_Width(J) - 1.5f;
    // Nothing printed, nothing to frame.
    if (nHead > 0 || !range.empty()) drawFrame(style, run, range, c0, J, xl, xr, Y0, nHead);

    shiftColumnsToRules(J, xr);
    run.finish();
    Zero_Last_Off = 0;
    O_Txt(1, 0).clear();
    Col_Width(0) = 0;
    for (int k = 1; k <= 5; ++k)
        for (int c = 0; c <= Jmax; ++c) Head_Txt(k, c).clear();
}

void PrintJL_2(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax) {
    PrintJL(X0, Y0, Fsize, Pitch, nHead, Ista, Iend, Jmax);
}

void PrintJL_Sta(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax) {
    const long long first = std::llabs(static_cast<long long>(Ista));
    if (first > 1 && Jmax > 0) {
        for (int k = 1; k <= nHead; ++k) {
            if (first + k - 1 > Head_Txt.lastRow()) break;
            const int to = static_cast<int>(first + k - 1);
            for (int c = 1; c <= std::min(Jmax, Head_Txt.lastCol()); ++c) Head_Txt(to, c) = Head_Txt(k, c);
        }
    }
    PrintJL(X0, Y0, Fsize, Pitch, nHead, Ista, Iend, Jmax);
}

// Reaches row 200, while finish() clears rows 0 to 100: flags set beyond row 100 outlast a PrintJL
// until this call.
void Row_Flag_Clr() { clearRowFlags(1, 200); }

void Row_Flag_Clr_2() { Row_Flag_Clr(); }

void resetPrintTable() {
    Head_Txt.clear();
    Col_Keta.clear();
    Col_Width.clear();
    Col_Band.clear();
    Head_Color.clear();
    Row_Color.clear();
    Row_Bold.clear();
    Row_Under.clear();
    Row_Space.clear();
    Zero_Last_Off = 0;
    Col_X.clear();
    Row_Y.clear();
}

namespace {
// Part of the framework state that resetState brings back.
RESETS_ENTRY("framework", resets::Layer::Framework, &resetState);
}  // namespace

}  // namespace fw
