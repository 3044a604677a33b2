/*
 * Turns numeric pen codes into colour, width and line style, and draws lines, boxes, rings and
 * arcs on the current page, PubObj. Most routines run Pen_Set, which stores the colour in gRed,
 * gGreen and gBlue and sets up the page's pen, then draw with penColour and put the pen back.
 * Pen_Reset restores the page's pen but leaves those three colour values as they are. Without a
 * current page nothing is drawn, though the shared colour still changes.
 */
#include "fw/pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fw/convert.h"
#include "fw/form.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/trig.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "svc/services.h"

namespace fw {
namespace {

// The degree factor the arcs are drawn with.
constexpr double kRadiansPerDegree = .017453292519943;

// Spreads a digit 0 to 9 over 0 to 255: 9 gives 255, 5 gives 141.67 and so 142.
int16_t component(int digit) { return static_cast<int16_t>(std::lround(digit * 255.0 / 9.0)); }

// Line styles 1..6 of the drawing surface; anything else keeps the style.
void setStyleNumber(pm::Page& page, int d5) {
    if (d5 >= 1 && d5 <= 6) page.setDrawStyle(static_cast<pm::LineStyle>(d5));
}

// Older framework: digits of the code itself, width d4 + d5/10, no style,
// no fore colour; only a code of 0 leaves the width (a whole code such as 7
// has no digits and gives width 1).
void olderPenSet(float code) {
    int d[6] = {};
    for (int n = 1; n <= 5; ++n) d[n] = Keta_N(code, n);
    gRed = component(d[1]);
    gGreen = component(d[2]);
    gBlue = component(d[3]);
    // The colour is stored before this test, so it changes even when there is no page or the code
    // is 0.
    if (code == 0 || !PubObj) return;
    PubObj->setDrawWidth(std::max<int>(1, CInt(d[4] + d[5] / 10.0)));
}

// Routines of the older framework leave the pen as they set it.
void resetAfterLine() {
    if (!variant().olderPen) Pen_Reset();
}

void drawLine(float x1, float y1, float x2, float y2) {
    if (PubObj) PubObj->line(x1, y1, x2, y2, penColour());
}

void drawDot(float x, float y) {
    if (PubObj) PubObj->point(x, y, penColour());
}

// Annulus between ri and ro as one polygon: the outer circle one way, the
// inner one back, joined at angle 0 (a disc when ri is 0). Enough corners
// that no edge strays more than 0.005 mm from the true circle.
std::vector<pm::Point2> ringPolygon(double x, double y, double ro, double ri) {
    const double pi = std::acos(-1.0);
    const double tolerance = 0.005;
    // An edge spanning the angle s strays ro * (1 - cos(s / 2)) from the circle; this solves that
    // for s. With ro = 10 the step is about 0.0632, which gives 100 corners. For a radius within
    // the tolerance the formula could divide by zero or leave the range of acos, so half a turn is
    // used and the clamp raises the count to 36.
    const double step = ro > tolerance ? 2 * std::acos(1 - tolerance / ro) : pi;
    const int corners = std::clamp(static_cast<int>(std::ceil(2 * pi / step)), 36, 720);
    std::vector<pm::Point2> pts;
    auto at = [&](double r, int k) {
        const double a = 2 * pi * k / corners;
        // Page y grows downwards, so the sine is subtracted to make angles run anticlockwise.
        return pm::Point2{x + r * std::cos(a), y - r * std::sin(a)};
    };
    if (ri <= 0) {
        for (int k = 0; k < corners; ++k) pts.push_back(at(ro, k));
        return pts;
    }
    // Both loops include the corner at angle 0 twice, which closes each circle at the seam: 100
    // corners give 202 points. Walking the inner circle backwards is what leaves the hole.
    for (int k = 0; k <= corners; ++k) pts.push_back(at(ro, k));
    for (int k = corners; k >= 0; --k) pts.push_back(at(ri, k));
    return pts;
}

}  // namespace

pm::Colour penColour() { return pm::rgb(gRed, gGreen, gBlue); }

// Outside the older variant only the fraction counts, so callers can use the whole part for other
// purposes. Its digits are red, green, blue, width and style: .909 gives 255, 0, 255, a width
// digit of 0 raised to 1, and a style digit of 0, which leaves the page's style alone. A fraction
// of 0 means a solid black line of width 1.
void Pen_Set(float code) {
    if (variant().olderPen) {
        olderPenSet(code);
        return;
    }
    const float f = Frac_Part(code);
    int width = 1, style = 0;
    if (f != 0) {
        gRed = component(Keta_N(f, 1));
        gGreen = component(Keta_N(f, 2));
        gBlue = component(Keta_N(f, 3));
        width = std::max<int>(1, Keta_N(f, 4));
        style = Keta_N(f, 5);
    } else {
        gRed = gGreen = gBlue = 0;
    }
    if (!PubObj) return;
    PubObj->setDrawWidth(width);
    if (f == 0)
        PubObj->setDrawStyle(pm::LineStyle::Solid);
    else
        setStyleNumber(*PubObj, style);
    if (!variant().penKeepsForeColor) PubObj->setForeColor(penColour());
}

// Gives the pen code for a colour index. The sign is dropped and the cast cuts off decimals, so
// -2.7 counts as 2 and gives .07, a green of 198. Indexes not listed give 0.
float Color_Pen(float index) {
    const float a = std::fabs(index);
    // Must come before the cast, which is undefined for NaN and for values outside int. The
    // negated form catches NaN, because a comparison with it is false.
    if (!(a < 100)) return 0;  // NaN and large indexes
    switch (static_cast<int>(a)) {
        case 1: return .9f;
        case 2: return .07f;
        case 3: return .009f;
        case 4: return .099f;
        case 8: return .909f;
        case 10: return .99f;
        case 11: return .555f;
        default: return 0;
    }
}

void Pen_Reset() {
    if (!PubObj) return;
    PubObj->setForeColor(Color_N(9));
    PubObj->setFontBold(false);
    PubObj->setFontUnderline(false);
    PubObj->setDrawWidth(1);
    PubObj->setDrawStyle(pm::LineStyle::Solid);
}

void LineX(float code, float x1, float y, float x2) {
    // The end points are recorded before drawing, and so even without a page.
    LastX1 = x1, LastY1 = y, LastX = x2, LastY = y;
    Pen_Set(code);
    drawLine(x1, y, x2, y);
    resetAfterLine();
}

void LineY(float code, float x, float y1, float y2) {
    LastX1 = x, LastY1 = y1, LastX = x, LastY = y2;
    Pen_Set(code);
    drawLine(x, y1, x, y2);
    resetAfterLine();
}

// The whole part of the code links calls into a figure, the fraction is the pen. 11 remembers the
// start as point 0; 22 remembers the end as point 1 and, after its own line, draws back to point
// 0; 2 first joins point 1 to the new start. Other values draw the single line.
void Line_P(float code, float x1, float y1, float x2, float y2) {
    LastX1 = x1, LastY1 = y1, LastX = x2, LastY = y2;
    const long long kind = FixLong(code);
    if (kind == 11) Pl_X(0) = x1, Pl_Y(0) = y1;
    if (kind == 22) Pl_X(1) = x2, Pl_Y(1) = y2;
    Pen_Set(Frac_Part(code));
    if (kind == 2) {
        drawLine(Pl_X(1), Pl_Y(1), x1, y1);
        drawDot(x1, y1);
    }
    drawLine(x1, y1, x2, y2);
    drawDot(x2, y2);
    if (kind == 22) {
        drawLine(x2, y2, Pl_X(0), Pl_Y(0));
        drawDot(Pl_X(0), Pl_Y(0));
    }
    resetAfterLine();
}

// Uses the page's present fore colour, width and style; it neither sets nor resets the pen and
// does not record the end points.
void Line_V(float x, float y1, float y2) {
    if (PubObj) PubObj->line(x, y1, x, y2, PubObj->foreColor());
}

// The angle is in degrees and y is subtracted, so a = 90 with L = 10 ends at (x, y - 10).
void Line_A(float code, float x, float y, float a, float L) {
    Pen_Set(code);
    drawLine(x, y, CSng(x + L * CosD(a)), CSng(y - L * SinD(a)));
    resetAfterLine();
}

void Line_Cross(float code, float x, float y, float a, float L) {
    for (int quarter = 0; quarter < 4; ++quarter) Line_A(code, x, y, a + 90.0f * quarter, L);
    resetAfterLine();
}

// The whole part of the code picks the kind: its last digit is the anchor, its tens digit the
// sides to draw. Code 42.9 puts (x, y) at the middle of the left side, fills in pen .9 and draws
// four sides in pen 0. Any angle other than 0 draws nothing and just resets the pen.
void Box_XY(float code, float x, float y, float angle, float w, float h) {
    if (angle != 0) {
        Pen_Reset();
        return;
    }
    long long kind = FixLong(std::fabs(code));
    // A bare fraction counts as kind 11: filled, upper left corner at (x, y), no sides.
    if (kind == 0) kind = 11;
    const float f = Frac_Part(std::fabs(code));
    const bool anchored = kind <= 3 || (kind >= 11 && kind <= 13) || (kind >= 41 && kind <= 93);
    float left = 0, top = 0;
    if (anchored) {
        // Anchor 1 is the upper left corner, 2 the middle of the left side, 3 the centre: w = 10,
        // h = 6 at (50, 40) with anchor 3 gives left 45, top 37.
        switch (kind % 10) {
            case 1: left = x, top = y; break;
            case 2: left = x, top = y - h / 2; break;
            case 3: left = x - w / 2, top = y - h / 2; break;
            default: break;
        }
    }
    const float right = left + w, bottom = top + h;
    Pen_Set(f);
    // Kinds up to 10 are not filled. The fill comes before the sides, which would otherwise be
    // covered by it.
    if (kind > 10 && PubObj) PubObj->fillBox(left, top, right, bottom, penColour());

    // Sides: top, left, bottom, right, and the pen code they are drawn in.
    bool sides[4] = {false, false, false, false};
    float sideCode = 0;
    const long long family = kind / 10, anchor = kind % 10;
    if (kind >= 1 && kind <= 3) {
        sides[0] = sides[1] = sides[2] = sides[3] = true;
        sideCode = f;
    } else if (anchor >= 1 && anchor <= 3) {
        switch (family) {
            case 4: sides[0] = sides[1] = sides[2] = sides[3] = true; break;
            case 5: sides[0] = true; break;
            case 6: sides[1] = true; break;
            case 7: sides[2] = true; break;
            case 8: sides[3] = true; break;
            case 9: sides[0] = sides[1] = sides[2] = true; break;
            default: break;
        }
    }
    // The side code has no whole part, so Line_P leaves its remembered points 0 and 1 untouched.
    if (sides[0]) Line_P(sideCode, left, top, right, top);
    if (sides[1]) Line_P(sideCode, left, bottom, left, top);
    if (sides[2]) Line_P(sideCode, right, bottom, left, bottom);
    if (sides[3]) Line_P(sideCode, right, top, right, bottom);

    // A negative code adds centre lines in pen 0 that reach 2 beyond the box on each side.
    if (code < 0) {
        const float midX = (left + right) / 2, midY = (top + bottom) / 2;
        LineX(0, left - 2, midY, right + 2);
        LineY(0, midX, top - 2, bottom + 2);
    }
    Pen_Reset();
}

// Radii that are negative, NaN or the wrong way round end the program in endAfterMessage, so the
// drawing below can count on 0 <= Ri <= Ro.
void Circle_Ring(float code, float x, float y, float Ro, float Ri) {
    if (Ri > Ro || Ro < 0 || Ri < 0 || std::isnan(Ro) || std::isnan(Ri))
        endAfterMessage("Ro = " + NumText(Ro) + "   Ri = " + NumText(Ri), svc::kOkOnly, "Sub Circle_Ring");
    Pen_Set(code);
    if (PubObj) {
        // The ring is filled exactly between its radii rather than drawn
        // with a pen as wide as the ring.
        if (Ro > Ri)
            PubObj->fillPolygon(ringPolygon(x, y, Ro, Ri), penColour());
        else
            PubObj->circle(x, y, Ro, penColour());
        if (code > 0) {
            // Pen_Set may have chosen a wider pen, so the width goes back to 1 for the black
            // outlines. An inner radius of 0.1 or less gets no outline.
            PubObj->setDrawWidth(1);
            PubObj->circle(x, y, Ro, pm::kBlack);
            if (Ri > 0.1f) PubObj->circle(x, y, Ri, pm::kBlack);
        }
    }
    Pen_Reset();
}

void Circle_Arc(double code, float x, float y, float r, float start, float sweep) {
    if (sweep == 0) sweep = 360;
    // The cross has to be drawn before Pen_Set, since it sets and resets the pen itself. Its arms
    // are turned by start and reach 2 past the circle.
    if (code < 0) Line_Cross(.001f, x, y, start, r + 2);
    Pen_Set(Frac_Part(std::fabs(code)));
    if (PubObj) {
        const pm::Colour c = penColour();
        if (std::fabs(sweep) >= 360) {
            PubObj->circle(x, y, r, c);
        } else if (start + sweep <= 360) {
            PubObj->arc(x, y, r, c, start * kRadiansPerDegree, (start + sweep) * kRadiansPerDegree);
        } else {
            // An arc running past 360 is drawn in two pieces: start 300 with sweep 100 becomes 300
            // to 360 and 0 to 40.
            PubObj->arc(x, y, r, c, start * kRadiansPerDegree, 360 * kRadiansPerDegree);
            PubObj->arc(x, y, r, c, 0, (start + sweep - 360) * kRadiansPerDegree);
        }
    }
    Pen_Reset();
}

}  // namespace fw
