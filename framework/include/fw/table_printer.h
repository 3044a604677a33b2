#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "fw/table.h"
#include "pm/colour.h"

// The print table and the ruled-table printer PrintJL.
//
// The caller fills O_ / O_Txt (fw/tables.h) and the settings below, calls
// the printer, and reads back Col_X and Row_Y to place things beside the
// table. The printer lays the table out in page mm from the font size and
// the column widths in characters, prints it on PubObj with the page's print
// position (a text's top left at the print position), draws the rules and
// clears most per-call settings so that the next table starts clean.
namespace fw {

extern Table2<std::string> Head_Txt;  // header line 1..nHead of each column
extern Table1<int16_t> Col_Keta;      // decimals of a number column; negative: text column
extern Table1<int16_t> Col_Width;     // column width in characters
extern Table1<float> Col_Band;        // band colour code behind a column (.RGB digits), 0 none
extern Table1<int16_t> Head_Color;    // colour code of a header line
extern Table1<int16_t> Row_Color;     // colour code of a row
extern Table1<int16_t> Row_Bold;      // non-zero: row bold
extern Table1<int16_t> Row_Under;     // non-zero: row underlined
extern Table1<float> Row_Space;       // negative: extra gap in pitches before the row; positive: rule above it
extern int16_t Zero_Last_Off;         // non-zero: zeros of the last row stay blank
extern Table1<float> Col_X;           // out: left rule of each column; Col_X(J + 1) the right frame
extern Table1<float> Row_Y;           // out: top of each printed row

// Prints rows |Ista|..Iend (a positive Ista adds running numbers) and
// columns 1..|Jmax| (0..|Jmax| for a negative Jmax) with nHead header lines,
// the top rule at Y0. Fsize <= 0 leaves zero values blank; a Pitch below two
// characters becomes 2.2 characters. A list without rows (Iend 0) prints
// the header alone. Jmax 0, more than 50 columns, more rows than the print
// table holds or more header lines than Head_Txt holds end the program
// after a box titled "Sub PrintJL". The rules and bands follow the program's
// table_print::programRuleStyle().
void PrintJL(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax);
void PrintJL_2(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax);
// Copies header lines 1..nHead of columns 1..Jmax to lines |Ista|.. when
// |Ista| > 1, then PrintJL.
void PrintJL_Sta(float X0, float Y0, float Fsize, float Pitch, float nHead, int Ista, int Iend, int Jmax);

// Row flags (underline, colour, bold, space) of rows 1..200 to 0; the
// printers themselves clear rows 0..100 only.
void Row_Flag_Clr();
void Row_Flag_Clr_2();

// Every print-table setting and output back to zero and empty (tests).
void resetPrintTable();

// The layout both table printers share.
namespace table_print {

// Column bands and digit counts hold columns 0..50.
inline constexpr int kMaxColumns = 50;

// How a call draws its bands and grey rules.
struct RuleStyle {
    float pen = .333f;        // pen code of the grey rules (LineX / LineY)
    bool bands = true;        // column bands drawn and Col_Band cleared
    bool plainBlack = false;  // every rule a plain black line instead
};
// The style of the program started (fw::variant()).
RuleStyle programRuleStyle();

// Horizontal and vertical rules in a style.
void ruleX(const RuleStyle& style, float x1, float y, float x2);
void ruleY(const RuleStyle& style, float x, float y1, float y2);
// A plain line in black at width 1, without the pen.
void blackLine(float x1, float y1, float x2, float y2);

// Spacing of a call; the defaults are those of PrintJL and PrintiL_V.
struct Spacing {
    // A Pitch below two characters becomes this many characters.
    float raisedPitch = 2.2f;
    // Header line `wideLine` moves down `wideStep` pitches, the others `step`.
    int wideLine = 1;
    double wideStep = 1.2, step = 1;
    // Row_Space is added to every row's pitch, instead of a negative one
    // adding a gap.
    bool spaceAddsToPitch = false;
};

// Width of one character of the table font in mm; the size counts in
// whole points.
float charWidth(double fontSize);
// Header and row colour codes: 1 red, 2 green, 3 blue, 4 magenta, others black.
pm::Colour codeColour(int16_t code);

// Rows a call prints, first..last; none for an empty list.
struct RowRange {
    int first = 0, last = -1;
    bool empty() const { return last < first; }
    int count() const { return empty() ? 0 : last - first + 1; }
};
// The rows of Ista / Iend: from |Ista| (0 for a negative Iend) to Iend;
// Iend 0 is the empty list. The lowest int has no magnitude, so first is wide.
struct Rows {
    long long first = 0;
    RowRange range;
};
Rows rowsOf(int Ista, int Iend);

// Alignment of a number column over the printed rows: the integer digits of
// its largest plain value (a value printed in E notation counts none and
// starts where the widest plain value starts), and a shift right that keeps
// the minus sign of a large negative value off the column's rule.
struct NumberColumn {
    int digits = 1;
    float shift = 0;
};
NumberColumn measureColumn(int col, RowRange rows, float M);
// Where a non-zero value's text (NumTextSigned, its sign blank first) starts
// from the cells' x in a column of these digits, in mm, before the column's
// shift; callers that size a column measure from here.
double numberStart(float v, NumberColumn column, float M);

// One printer call on PubObj: the table font and pitch, the running line y,
// and the steps both printers take in the same way. A null PubObj lays the
// table out without drawing.
class TableRun {
public:
    // Font size max(|Fsize|, 8), line width 1; the page's font size is put
    // back by finish().
    TableRun(float Fsize, float Pitch, float Y0, bool showPage, Spacing spacing = {});

    float M() const { return M_; }
    float pitch() const { return pitch_; }
    // Top of the line printed last (Y0 - pitch before the header).
    float y() const { return y_; }
    bool zerosShown() const { return zerosShown_; }

    // Filled bands behind columns 0..J whose Col_Band is set, reaching
    // `extraDepth` below the rows, the rows' gaps (Row_Space) counted;
    // clears Col_Band(0..J). Nothing in a style without bands.
    void bands(const RuleStyle& style, int J, float Y0, float nHead, RowRange range, float extraDepth);
    // Header lines 1..nHead + 1 in their Head_Color (cleared); `line(k)`
    // prints the cells of line k at y(). Then y moves back to the header's
    // end plus `tail`. Nothing when nHead <= 0.
    void header(float nHead, const std::function<void(int k)>& line, float tail);
    // Rows of the range in their styles, gaps and running numbers (positive
    // Ista); `cells(r)` prints row r's cells at y(); Row_Y(r) := y().
    void rows(RowRange range, int Ista, const std::function<void(int r)>& cells);

    // Text at (x, y()), continuing the print line.
    void printAt(double x, const std::string& text) const;
    // Value of a number column whose cells start at x: its units digit at
    // x + (digits - 1)·M + shift; a zero as "0" when `zeroShown`, else blank.
    void printNumber(float v, NumberColumn column, float x, bool zeroShown) const;
    // The page font back to its size before the call; row flags 0..100 := 0.
    void finish();

private:
    // What Row_Space(r) adds before row r beyond one pitch.
    double gapBefore(int r) const;
    void setColour(pm::Colour c) const;
    void endLine() const;

    Spacing spacing_;
    float M_ = 0, pitch_ = 0, y_ = 0;
    bool zerosShown_ = true;
    double savedFontSize_ = 0;
};

// Rules of the style: the top rule at Y0 under a header, and `above` mm over the
// first row and over every row with a positive Row_Space.
void drawTopAndRowRules(const RuleStyle& style, RowRange range, float xl, float xr, float Y0, float nHead, float above);

// Lowers Col_X(0..J + 1) by 2 after Col_X(J + 1) := xr + 2, so that every
// Col_X is a rule and Col_X(J + 1) = xr.
void shiftColumnsToRules(int J, float xr);

}  // namespace table_print

}  // namespace fw
