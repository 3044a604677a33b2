#include "drawing/dimensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/texts.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "label_text.h"
#include "page_output.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "resets/registry.h"

namespace drawing {

float X1n = 0, Y1n = 0, X2n = 0, Y2n = 0, X3n = 0, Y3n = 0;

namespace {
// Part of the kit state that resetKit brings back.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

namespace {

enum class Layout { Horizontal, Aligned, Vertical };

// Kind from Int(Typ): 1 to 3 horizontal (2 labels to the left), 4 aligned,
// 6 and 7 vertical (7 labels below); the rest fall to 1 or 6.
int dimensionKind(float Typ) {
    const long long k = fw::FixLong(std::floor(static_cast<double>(Typ)));
    if (k < 1) return 1;
    if (k == 5 || k >= 8) return 6;
    return static_cast<int>(k);
}

Layout layoutOf(int kind) {
    if (kind <= 3) return Layout::Horizontal;
    if (kind == 4) return Layout::Aligned;
    return Layout::Vertical;
}

std::string trimBlanks(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Dimension labels are estimated at 1.1 * (0.175 * size + 0.05) mm a
// character of the page font.
double labelWidth(const std::string& label) {
    const double size = fw::PubObj ? fw::PubObj->font().size : pm::FontSpec{}.size;
    return 1.1 * (0.175 * size + 0.05) * static_cast<double>(pm::codePoints(label).size());
}

// Pure red, green or blue by the first three decimals (a later one wins),
// bold when decimal 4 + decimal 5 / 10 exceeds 1.
void labelColour(float Typ) {
    pm::Page* page = fw::PubObj;
    if (!page) return;
    float dec = fw::Pround(fw::Frac_Part(std::fabs(Typ)), 5);
    if (dec == 0) dec = 0.0001f;
    pm::Colour colour = pm::kBlack;
    if (fw::Keta_N(dec, 1) > 0) colour = 0x0000FF;
    if (fw::Keta_N(dec, 2) > 0) colour = 0x00FF00;
    if (fw::Keta_N(dec, 3) > 0) colour = 0xFF0000;
    page->setForeColor(colour);
    page->setFontBold(fw::Keta_N(dec, 4) + fw::Keta_N(dec, 5) / 10.0 > 1);
}


// The start of a label `width` long at `left` moved along its line, the
// least way, so that it keeps `gap` clear of the line across it at x (NaN:
// none) while staying between lo and hi; where it cannot, it stays.
double clearOf(double left, double width, float x, double lo, double hi, double gap = 0.5) {
    if (!(x > left - gap && x < left + width + gap)) return left;
    const double right = x + gap, leftward = x - gap - width;
    const bool rightFits = right + width <= hi, leftFits = leftward >= lo;
    if (rightFits && (!leftFits || right - left <= left - leftward)) return right;
    if (leftFits) return leftward;
    return left;
}

// The label: the text, followed by the length to nDec decimals (the older
// copy always by the length and its blank).
std::string labelOf(const std::string& text, int16_t nDec, float value, bool older) {
    std::string label = text;
    if (older)
        label += fw::NumTextSigned(value);
    else if (nDec >= 0)
        label += value == 0 ? std::string("0") : fw::NumTextSigned(value);
    return label;
}

// The dimension line's place: Pos moved by Row steps of 5 page mm.
double rowPlace(float Pos, float Row) {
    if (Row > 0) return Pos + 5 * Row * Ko;
    if (Row < 0) return Pos + (5 * Row - 1) * Ko;
    return Pos;
}

// Where a horizontal dimension of kind 1 to 3 writes its label `lw` page mm
// wide (model x, y of the text's ground): between the extension lines when
// it fits there, else outside to the left (kind 2) or to the right.
struct HorizontalLabel {
    double xt, yt;
    enum class Side { Between, Left, Right } side;
};

HorizontalLabel horizontalLabel(int kind, float X1, float X2, double f, double lw, float clearAt) {
    const double D = std::fabs(double(X2) - X1);
    const double yt = f + 0.5 * Ko;
    if (D > (lw + 1) * Ko) {
        const double xt = std::min(X1, X2) + D / 2 - Ko * (lw + 0.5) / 2;
        // Half a page millimetre clear of the line across, as the vertical labels keep.
        return {clearOf(xt, Ko * (lw + 0.5), clearAt, std::min(X1, X2), std::max(X1, X2), 0.5 * Ko),
                D < (lw + 8) * Ko ? f + 0.9 * Ko : yt, HorizontalLabel::Side::Between};
    }
    if (kind == 2) return {std::min(X1, X2) - (lw + 2.5) * Ko, yt, HorizontalLabel::Side::Left};
    return {std::max(X1, X2) + 4.5 * Ko, yt, HorizontalLabel::Side::Right};
}

}  // namespace

void gSunpo(float Typ, float X1, float Y1, float X2, float Y2, float Pos, float Row, const std::string& Text,
            int16_t nDec) {
    gSunpo(Typ, X1, Y1, X2, Y2, Pos, Row, Text, nDec, std::numeric_limits<float>::quiet_NaN());
}

double dimensionLabelWidth(const std::string& label) { return labelWidth(trimBlanks(label)); }

PageRect gSunpoLabelBox(float Typ, float X1, float X2, float Pos, float Row, const std::string& Text, int16_t nDec) {
    scaleOrOne();
    const int kind = dimensionKind(Typ);
    if (layoutOf(kind) != Layout::Horizontal) return {};
    const bool older = olderKit();
    const float value = fw::ShownValue(std::fabs(double(X2) - X1), std::abs(static_cast<int>(nDec)));
    const std::string label = labelOf(trimBlanks(Text), nDec, value, older);
    const HorizontalLabel at = horizontalLabel(kind, X1, X2, rowPlace(Pos, Row), labelWidth(label),
                                               std::numeric_limits<float>::quiet_NaN());
    // As gSunpo grounds its text, at the page's font.
    const PagePoint p = textToPage(at.xt, at.yt);
    const double size = fw::PubObj ? fw::PubObj->font().size : pm::FontSpec{}.size;
    return {p.x, p.y - 3, p.x + pm::textWidth(label, size), p.y - 3 + pm::textHeight(size)};
}

void gSunpo(float Typ, float X1, float Y1, float X2, float Y2, float Pos, float Row, const std::string& Text,
            int16_t nDec, float clearAt) {
    scaleOrOne();
    const bool older = olderKit();
    // Vertical dimensions run from the lower point.
    if (!older && std::fabs(Typ) > 5 && Y1 >= Y2) std::swap(X1, X2), std::swap(Y1, Y2);
    gPen_Typ(Typ);
    const float d = typDecimals(Typ);
    const std::string t = trimBlanks(Text);
    const int kind = dimensionKind(Typ);
    const Layout layout = layoutOf(kind);
    const double D = layout == Layout::Vertical ? std::fabs(double(Y2) - Y1) : std::fabs(double(X2) - X1);
    // A vertical dimension its decimals round to nothing is not drawn; the
    // label of any other shows its length by the display rule.
    if (layout == Layout::Vertical && fw::Pround(D, std::abs(static_cast<int>(nDec))) == 0 && !older) {
        gPen_Reset();
        return;
    }
    const float value = fw::ShownValue(D, std::abs(static_cast<int>(nDec)));
    const std::string label = labelOf(t, nDec, value, older);
    const double lw = labelWidth(label);
    const double f = rowPlace(Pos, Row);
    const float fl = fw::CSng(f);

    if (layout == Layout::Horizontal) {
        Gi(7 + d, X1, Y1, X1, fl);
        Gi(7 + d, X2, Y2, X2, fl);
        Gi((D < 8 * Ko ? 6 : 5) + d, X1, fl, X2, fl);
        const HorizontalLabel at = horizontalLabel(kind, X1, X2, f, lw, clearAt);
        if (at.side == HorizontalLabel::Side::Left) Gi(4 + d, fw::CSng(at.xt), fl, X1, fl);
        if (at.side == HorizontalLabel::Side::Right) Gi(3 + d, X2, fl, fw::CSng(at.xt + Ko * lw), fl);
        labelColour(Typ);
        const PagePoint p = textToPage(at.xt, at.yt);
        out::text({p.x, p.y - 3}, label);
    } else if (layout == Layout::Vertical) {
        Gi(7 + d, X1, Y1, fl, Y1);
        Gi(7 + d, X2, Y2, fl, Y2);
        Gi((D <= 8 * Ko ? 6 : 5) + d, fl, Y1, fl, Y2);
        // The label's upright glyphs end 0.175 page mm right of xt: from
        // 0.7 left of the line they keep half a millimetre off it and off
        // its arrowheads (0.42 to either side).
        double xt = f - 0.7 * Ko, yt;
        const bool fits = older ? D >= (lw + 4) * Ko : std::fabs(double(Y1) - Y2) >= (lw + 1) * Ko;
        if (fits) {
            yt = Y1 + D / 2 - Ko * (lw + 0.1) / 2;
            if (D < (lw + 8) * Ko) xt = f - 0.9 * Ko;
            // The vertical glyphs reach about half a page mm below yt: a
            // page mm of gap keeps them off the line.
            yt = clearOf(yt, Ko * (lw + 0.1), clearAt, std::min(Y1, Y2), std::max(Y1, Y2), Ko);
        } else if (kind == 7) {
            yt = Y1 - (lw + 2.9) * Ko;
            Gi(4 + d, fl, fw::CSng(yt), fl, Y1);
        } else {
            Gi(3 + d, fl, Y2, fl, fw::CSng(Y2 + (lw + 5) * Ko));
            yt = Y2 + 4 * Ko;
        }
        labelColour(Typ);
        gMoji_Tate(fw::CSng(xt), fw::CSng(yt), Text, nDec < 0 ? 0.0f : value);
    } else {
        const double phi = 90 + Row;
        const auto o1x = fw::CSng(X1 + Pos * fw::CosD(phi)), o1y = fw::CSng(Y1 + Pos * fw::SinD(phi));
        const auto o2x = fw::CSng(X2 + Pos * fw::CosD(phi)), o2y = fw::CSng(Y2 + Pos * fw::SinD(phi));
        Gi(7 + d, X1, Y1, o1x, o1y);
        Gi(7 + d, X2, Y2, o2x, o2y);
        Gi(5 + d, o1x, o1y, o2x, o2y);
    }
    endTextStyle();
}

void Gnn(float Typ, float Row, const std::string& Text, int16_t nDec) {
    if ((X1n == 0 && X2n == 0) || (Y1n == 0 && Y2n == 0)) {
        fw::Msg_4("X1n", X1n, "X2n", X2n, "X3n", X3n, "Y3n", Y3n, "Sub Gnn");
        fw::endProgram();
    }
    const long long kind = fw::FixLong(std::floor(static_cast<double>(Typ)));
    float position;
    if (kind >= 1 && kind <= 3)
        position = Y3n;
    else if (kind >= 6 && kind <= 8)
        position = X3n;
    else
        return;
    gSunpo(Typ, X1n, Y1n, X2n, Y2n, position, Row, Text, nDec);
}

}  // namespace drawing
