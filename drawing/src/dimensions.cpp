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

}  // namespace

void gSunpo(float Typ, float X1, float Y1, float X2, float Y2, float Pos, float Row, const std::string& Text,
            int16_t nDec) {
    gSunpo(Typ, X1, Y1, X2, Y2, Pos, Row, Text, nDec, std::numeric_limits<float>::quiet_NaN());
}

double dimensionLabelWidth(const std::string& label) { return labelWidth(trimBlanks(label)); }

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
    const float value = fw::Pround(D, std::abs(static_cast<int>(nDec)));
    if (layout == Layout::Vertical && value == 0 && !older) {
        gPen_Reset();
        return;
    }
    // The older copy always follows the text with the value and its blank.
    std::string label = t;
    if (older)
        label += fw::NumTextSigned(value);
    else if (nDec >= 0)
        label += value == 0 ? std::string("0") : fw::NumTextSigned(value);
    const double lw = labelWidth(label);
    double f = Pos;
    if (Row > 0) f = Pos + 5 * Row * Ko;
    if (Row < 0) f = Pos + (5 * Row - 1) * Ko;
    const float fl = fw::CSng(f);

    if (layout == Layout::Horizontal) {
        Gi(7 + d, X1, Y1, X1, fl);
        Gi(7 + d, X2, Y2, X2, fl);
        Gi((D < 8 * Ko ? 6 : 5) + d, X1, fl, X2, fl);
        double xt, yt = f + 0.5 * Ko;
        if (D > (lw + 1) * Ko) {
            xt = std::min(X1, X2) + D / 2 - Ko * (lw + 0.5) / 2;
            if (D < (lw + 8) * Ko) yt = f + 0.9 * Ko;
            xt = clearOf(xt, Ko * (lw + 0.5), clearAt, std::min(X1, X2), std::max(X1, X2));
        } else if (kind == 2) {
            xt = std::min(X1, X2) - (lw + 2.5) * Ko;
            Gi(4 + d, fw::CSng(xt), fl, X1, fl);
        } else {
            xt = std::max(X1, X2) + 4.5 * Ko;
            Gi(3 + d, X2, fl, fw::CSng(xt + Ko * lw), fl);
        }
        labelColour(Typ);
        const PagePoint p = textToPage(xt, yt);
        out::text({p.x, p.y - 3}, label);
    } else if (layout == Layout::Vertical) {
        Gi(7 + d, X1, Y1, fl, Y1);
        Gi(7 + d, X2, Y2, fl, Y2);
        Gi((D <= 8 * Ko ? 6 : 5) + d, fl, Y1, fl, Y2);
        double xt = f - 0.2 * Ko, yt;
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
