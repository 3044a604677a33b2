/*
 * Writes and measures text on the page object PubObj, and fills the indexed labels of a form.
 * Callers give the foot of a text as y; Moji_XY takes the height from Moji_H off it, prints, and
 * leaves the end of the text in LastX. Fractions, leaders and running lines are built on Moji_XY
 * and on the widths from L_Moji. Colour, bold and underline are shared state of PubObj, so the
 * page writers set their look just before printing and put the default back afterwards. Developer
 * lines go to a print column instead of a given x.
 */
#include "fw/text.h"

#include <algorithm>
#include <cmath>

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text_lines.h"
#include "fw/trig.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "svc/services.h"
#include "string_pieces.h"

namespace fw {
namespace {

constexpr int kDeveloperColumn = 112;

// 0 means 10; below 8 (either sign) becomes 8.
double adjustedSize(double size) {
    // The sign is the caller's underline flag: -12 stays -12 and is underlined, while -5 comes
    // back as plain 8.
    if (size == 0) return 10;
    if (std::fabs(size) < 8) return 8;
    return size;
}

// The sign is dropped, as callers use it for bold. From 10 up the number is itself the colour,
// rounded and held within 24 bits; from 1 to below 10 it is cut to a palette index, so 3.7 gives
// Color_N(3).
pm::Colour colourOfCode(float Cz) {
    const double a = std::fabs(static_cast<double>(Cz));
    if (std::isnan(a)) return pm::kBlack;
    if (a >= 10) return static_cast<pm::Colour>(std::clamp(std::nearbyint(a), 0.0, double(0xFFFFFF)));
    if (a < 1) return pm::kBlack;
    return Color_N(static_cast<int16_t>(a));
}

void defaultFontState() {
    if (!PubObj) return;
    PubObj->setForeColor(pm::kWindowText);
    PubObj->setFontUnderline(false);
    PubObj->setFontBold(false);
}

// Prints at the print position in the given look, without measuring.
void printStyled(pm::Colour colour, double x, double top, double size, bool bold, bool underline,
                 const std::string& text) {
    // PubObj must be set: callers test it first. The look stays on the page until defaultFontState
    // clears it.
    PubObj->setForeColor(colour);
    PubObj->setFontSize(std::fabs(size));
    PubObj->setFontUnderline(underline);
    PubObj->setFontBold(bold);
    PubObj->setCurrentX(x);
    PubObj->setCurrentY(top);
    PubObj->print(text, true);
}

// Width per half-width character by font size.
float tableCharWidth(double size) {
    struct Row {
        double size;
        float width;
    };
    static const Row rows[] = {{8, 1.59f},   {10, 1.856f}, {11, 2.124f}, {12, 2.118f},
                               {14, 2.652f}, {16, 2.916f}, {18, 3.186f}, {20, 3.712f}};
    for (const Row& r : rows)
        if (r.size == size) return r.width;
    // Sizes without a row follow a straight line: 9 gives 0.1733 * 9 + 0.1631, about 1.72.
    return CSng(0.1733 * size + 0.1631);
}

// Older framework: characters counted against the width table (codes 1 to
// 125 one unit, all others two).
float widthByTable(double size, const std::string& text) {
    // Written as a negated range so that NaN also falls back to 10, as negative sizes do.
    if (!(size >= 8 && size <= 73)) size = 10;
    int units = 0;
    // "A1" with one kanji counts 4 units, at size 10 a width of 4 * 1.856 = 7.424.
    for (char32_t c : pm::codePoints(text)) units += c >= 1 && c <= 125 ? 1 : 2;
    return CSng(units * static_cast<double>(tableCharWidth(size)));
}

// Marks the page, then ends with a message. The texts go through printStyled because Moji_XY
// measures with L_Moji, which would lead straight back here.
[[noreturn]] void measuringLabelMissing() {
    if (PubObj) {
        Circle_Arc(.9, 190, 12, 10, 0, 360);
        const double h = Moji_H(8);
        printStyled(Color_N(1), 180.5, 12 - h, 8, false, false, "lblMOJIwidth");
        printStyled(Color_N(1), 184.5, 16 - h, 8, false, false, "  なし");
        defaultFontState();
    }
    endAfterMessage("Form に lblMOJIwidth が 添付されていない ", svc::kOkOnly, "Function L_Moji");
}

// Leader pens by palette index.
float leaderPen(int index) {
    switch (index) {
        case 1: return .9f;
        case 2: return .09f;
        case 3: return .009f;
        case 6: return .999f;
        case 8: return .909f;
        default: return 0;
    }
}

using pieces::trimmed;

// Bar on y from x0, numerator above and denominator below, the narrower
// centred over the wider.
void writeFraction(float Cz, float x0, float y, double size, float h, float numAt, float denAt, const std::string& num,
                   const std::string& den) {
    // With widths 6 and 10 the bar is 10 long and the narrower text starts 2 in. numAt and denAt
    // are multiples of h; negative is upwards.
    const float wn = L_Moji(size, num), wd = L_Moji(size, den);
    const float w = std::max(wn, wd);
    LineX(Color_Pen(Cz), x0, y, x0 + w);
    Moji_XY(Cz, x0 + (w - wd) / 2, CSng(y + denAt * h), size, den);
    Moji_XY(Cz, x0 + (w - wn) / 2, CSng(y + numAt * h), size, num);
    // Set last, because both Moji_XY calls leave their own LastX and may move LastY. The next text
    // can start 0.8 h past the bar.
    LastX = CSng(x0 + w + 0.8 * h);
    LastY = y;
}

void placeLabel(ControlName name, const char* title, int16_t i, float left, float top, float c, double size,
                const std::string& text) {
    if (i > 10 || i < 0) endAfterMessage("i は 0 ～ 10 です。    今は i = " + fw::NumText(i), svc::kOkOnly, title);
    pm::Control* l = Ctl(name, i);
    if (!l) return;
    if (c < 0) l->setFontBold(true);
    // Comes before the sign is read: -5 becomes 10 without underline, -8 keeps its underline.
    if (std::fabs(size) < 8) size = 10;
    if (size < 0) l->setFontUnderline(true);
    l->move(left, top);
    const float a = std::fabs(c);
    // A colour code between -1 and 1 takes palette entry 9.
    l->setForeColor(Color_N(a < 1 ? int16_t{9} : CInt(a)));
    l->setFontSize(std::fabs(size));
    l->setText(text);
    l->setVisible(true);
}

// A line too long to end before the frame line from its column starts
// early enough to end there.
void printDeveloper(float y, const std::string& line) {
    if (!PubObj) return;
    PubObj->setCurrentY(y);
    PubObj->tab(kDeveloperColumn);
    const double width = PubObj->textWidth(line);
    // A line wider than kFrameLineX starts at 0 and runs past the frame line.
    if (PubObj->currentX() + width > kFrameLineX) PubObj->setCurrentX(std::max(0.0, kFrameLineX - width));
    PubObj->print(line, true);
}

}  // namespace

// Also resets colour, bold and underline on the page, so call it before setting a look, not after.
float Moji_H(double size) {
    defaultFontState();
    if (size == 0) size = 10;
    // Sizes 10 and 8 have fixed heights; the formula would give about 2.44 and 1.91.
    if (size == 10) return 2.2f;
    if (size == 8) return 1.8f;
    return Pround(0.2675 * size - 0.2345, 1);
}

void Moji_XY(float Cz, float x, float y, double size, const std::string& text) {
    const double s = adjustedSize(size);
    const float h = Moji_H(std::fabs(s));
    if (PubObj) {
        const double savedSize = PubObj->font().size;
        // Font size and print position are put back after printing, so code that prints at the
        // current position is not disturbed.
        const double savedX = PubObj->currentX(), savedY = PubObj->currentY();
        printStyled(colourOfCode(Cz), x, y - h, s, Cz < 0, s < 0, text);
        LastX = CSng(x + static_cast<double>(L_Moji(s, text)));
        PubObj->setFontSize(savedSize);
        PubObj->setCurrentX(savedX);
        PubObj->setCurrentY(savedY);
    } else {
        // Without a page LastX still advances, so positions worked out from it stay the same.
        LastX = CSng(x + static_cast<double>(L_Moji(s, text)));
    }
    if (!variant().mojiKeepsLastY) LastY = y;
    defaultFontState();
}

// Prints 4 further left and up than Moji_XY. LastX grows by one unit per character from the
// unshifted x, not by a measured width, and LastY is left alone.
void Moji_XY_M4(float Cz, float x, float y, double size, const std::string& text) {
    const double s = adjustedSize(size);
    const float h = Moji_H(s);
    if (!PubObj) return;
    const double savedSize = PubObj->font().size;
    printStyled(colourOfCode(Cz), x - 4, y - h - 4, s, Cz < 0, s < 0, text);
    LastX = CSng(x + static_cast<double>(pm::codePoints(text).size()));
    PubObj->setFontSize(savedSize);
    defaultFontState();
}

// The label serves as a ruler: font size and text must be set before its width is read, and
// whatever it held is overwritten. Sizes below 8 are measured as 10.
float L_Moji(double size, const std::string& text) {
    if (variant().lMojiByTable) return widthByTable(size, text);
    if (size < 8) size = 10;
    pm::Control* label = Ctl(names::lblMOJIwidth);
    if (!label) measuringLabelMissing();
    label->setFontSize(size);
    label->setText(text);
    return Pround(label->width(), 1);
}

float L_Moji_1(double size) {
    // The message does not stop the call; the table width is returned either way.
    if (!variant().lMojiByTable)
        svc::services().msgBox("LM = L_Moji(Cz, M$)  を使用の事", svc::kOkOnly, "Function L_Moji_1");
    defaultFontState();
    return tableCharWidth(size);
}

void Moji_Next(float Cz, float dy, double size, const std::string& text) {
    // Tx_Y moves before the text is written and so stays on the line just written. At size 10 the
    // step is 1.5 * 2.2 = 3.3 plus dy.
    Tx_Y = CSng(Tx_Y + 1.5 * Moji_H(std::fabs(size)) + dy);
    Moji_XY(Cz, Tx_X, Tx_Y, size, text);
}

void Moji_Leader(int16_t c, float x, float y, float a, float L, double size, const std::string& text) {
    if (size < 8) size = 10;
    // Taken as int and capped, since the magnitude of -32768 does not fit in int16_t.
    const int16_t index = static_cast<int16_t>(std::min(std::abs(static_cast<int>(c)), 32767));
    if (PubObj) PubObj->setForeColor(Color_N(index));
    if (L == 0) {
        Moji_XY(c, x, y, size, text);
        Pen_Reset();
        return;
    }
    if (PubObj) PubObj->setDrawWidth(1);
    Line_A(leaderPen(index), x, y, a, L + 0.5f);
    const float ex = CSng(x + L * CosD(a));
    // Page y grows downwards, hence the minus: at 90 degrees and L = 10 the tip lies 10 above y.
    const float ey = CSng(y - L * SinD(a));
    // A leader pointing left has its text end at the tip, others have it start there; exactly 90
    // or 270 counts as not left.
    const bool pointsLeft = (a > 90 && a < 270) || (a > -270 && a < -90);
    const float tx = pointsLeft ? ex - L_Moji(size, text) : ex;
    // Underlined: the underline carries the leader on as a shelf.
    Moji_XY(index, tx, ey - 1, L > 0 ? -std::fabs(size) : size, text);
    Pen_Reset();
}

void Bunsuu_S(float Cz, float x, float y, double size, const std::string& prefix, const std::string& num,
              const std::string& den) {
    // At size 10, h is 2.2: the prefix stands 0.88 below y, the numerator 1.54 above the bar and
    // the denominator 2.64 below it.
    const float e = prefix.empty() ? 0 : L_Moji(size, prefix);
    const float h = Moji_H(size);
    if (Cz == 0) Cz = 9;
    Moji_XY(Cz, x, CSng(y + 0.4 * h), size, prefix);
    writeFraction(Cz, CSng(x + e + 0.8 * h), y, size, h, -0.7f, 1.2f, num, den);
}

void Bunsuu_V(float Cz, float x, float y, double size, float k, const MsgValue& num, const MsgValue& den) {
    const std::string kText = NumText(k);
    const float h = Moji_H(size);
    float x0 = x;
    // A factor of zero or less is not written, and the bar then starts at x itself.
    if (k > 0) {
        x0 = CSng(x + L_Moji(size, kText) + 0.5 * h);
        Moji_XY(Cz, x, CSng(y + 0.3 * h), size, kText);
    }
    writeFraction(Cz, x0, y, size, h, -0.6f, 1.4f, trimmed(num.text()), trimmed(den.text()));
}

void Lbl_Rem(int16_t i, float left, float top, float c, double size, const std::string& text) {
    placeLabel(names::lblRem, "Sub Lbl_Rem", i, left, top, c, size, text);
}

void Lbl_Res(int16_t i, float left, float top, float c, double size, const std::string& text) {
    placeLabel(names::lblRes, "Sub Lbl_Res", i, left, top, c, size, text);
}

void Print_1(float y, const std::string& t, const MsgValue& v) { printDeveloper(y, t + " = " + v.text()); }

void Print_2(float y, const std::string& t1, const MsgValue& v1, const std::string& t2, const MsgValue& v2) {
    printDeveloper(y, t1 + " = " + v1.text() + "   " + t2 + " = " + v2.text());
}

void Print_3(float y, const std::string& t1, const MsgValue& v1, const std::string& t2, const MsgValue& v2,
             const std::string& t3, const MsgValue& v3) {
    printDeveloper(y, t1 + " " + v1.text() + "   " + t2 + " " + v2.text() + "   " + t3 + " " + v3.text());
}

void Print_nCALC(float y) { printDeveloper(y, "nCALC = " + fw::NumText(nCALC)); }

// Works on the shared Down_X and Down_Y; Down_Y is passed by reference and keeps the new line for
// the next call.
void Moji_Down_Pub4(float Cz, float dy, double size, const std::string& text) {
    lineDown(Down_X, Down_Y, kMojiDown4, Cz, dy, size, text);
}

void Cls_Use_Cut() {
    // The main form takes precedence; PubObj is reset only when there is none.
    resetPage(MainForm ? MainForm : PubObj, {.clear = PageReset::Clear::Window, .deleteOptions = true});
}

// Stays on the current print line and, unlike printDeveloper, does not move a long line left.
void printDeveloperLine(double column, const std::string& line) {
    if (!PubObj) return;
    PubObj->tab(static_cast<int>(column));
    PubObj->print(line, true);
}

}  // namespace fw
