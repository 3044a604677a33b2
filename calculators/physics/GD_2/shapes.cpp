#include <cmath>
#include <string>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/text.h"
#include "gd_2.h"
#include "fw/pens.h"

namespace gd_2 {
namespace {

// Kit line-type codes: outlines black width 2, hidden edges black dashed,
// the axes as centre lines (Z red, Y blue, X green).
constexpr float kOutline = fw::pens::code(1, 0, 0, 0, 2);
constexpr float kHidden = fw::pens::code(1, 0, 0, 0, 0, 1);
constexpr float kAxisZ = fw::pens::code(1, 9, 0, 0, 0, 3);
constexpr float kAxisY = fw::pens::code(1, 0, 0, 9, 0, 3);
constexpr float kAxisX = fw::pens::code(1, 0, 9, 0, 0, 3);
constexpr float kCircle = fw::pens::code(1, 0, 0, 0, 2);  // Gc: an arc of the full circle
constexpr float kBoxAtCentre = fw::pens::code(3, 0, 0, 0, 2);
constexpr float kDimension = 1, kDimensionUp = 6;  // horizontal, vertical
constexpr float kAxisOverhang = 2;                 // mm beyond the part
const float kRoot3 = std::sqrt(3.0f);

// Page places of the texts (page mm, y downward).
constexpr float kTextX = 96, kHeaderY = 76;
constexpr double kTextSize = 10;
constexpr float kBlack = 0, kRed = 1, kGreen = 2, kBlue = 3;

// The sizes of one picture at scale 1/F.
struct Picture {
    float x0, y0, F;
    float J, H, I;  // length, section size, half section
    bool letters;
    float left() const { return x0 - J / 2; }
    float right() const { return x0 + J / 2; }
    float gap(float mm) const { return mm / F; }
};

void line(float typ, float x1, float y1, float x2, float y2) { drawing::Gi(typ, x1, y1, x2, y2); }
void box(float cx, float cy, float w, float h) { drawing::Gs(kBoxAtCentre, cx, cy, 0, w, h, 0); }
void polygon(const std::vector<std::pair<float, float>>& p) {
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& a = p[k];
        const auto& b = p[(k + 1) % p.size()];
        line(kOutline, a.first, a.second, b.first, b.second);
    }
}
void label(float x, float y, const std::string& text) { drawing::gMoji(0, x, y, text); }

// The Z axis along the side view at height y; its letters at both ends.
void axisZ(const Picture& p, float y) {
    const float a = p.left() - kAxisOverhang, b = p.right() + kAxisOverhang;
    line(kAxisZ, a, y, b, y);
    if (!p.letters) return;
    label(a - 3, y - 1.5f, "Z");
    label(b + 1, y - 1.5f, "Z");
}
// How the Y letter stands at its axis' top end.
enum class LetterAt { Top, Beside };
// A Y axis at x from y1 to y2 (the part's extent), the letter on top, or
// beside the top end where a dimension's extension line runs up the axis.
void axisY(const Picture& p, float x, float y1, float y2, LetterAt at = LetterAt::Top) {
    line(kAxisY, x, y1 - kAxisOverhang, x, y2 + kAxisOverhang);
    if (!p.letters) return;
    if (at == LetterAt::Top)
        label(x - 0.9f, y2 + kAxisOverhang + 0.5f, "Y");
    else
        label(x + p.gap(0.7f), y2 + kAxisOverhang + 0.5f, "Y");
}
// The X axis of the end view at height y from x1 to x2, the letter right.
void axisX(const Picture& p, float y, float x1, float x2) {
    line(kAxisX, x1 - kAxisOverhang, y, x2 + kAxisOverhang, y);
    if (p.letters) label(x2 + kAxisOverhang + 1, y - 1.5f, "X");
}
// The axes of a side view from y1 to y2 and of an end view centred at
// (xe, ye) with half width w and its height from y1 to y2.
void axes(const Picture& p, float y1, float y2, float xe, float ye, float w) {
    axisZ(p, ye);
    axisY(p, p.x0, y1, y2);
    axisY(p, xe, y1, y2);
    axisX(p, ye, xe - w, xe + w);
}

void lengthLetter(const Picture& p, float bottom) {
    drawing::gSunpo(kDimension, p.left(), bottom, p.right(), bottom, bottom - 6, 0, "L", -1);
}
// A width from the points (x1, from) and (x2, from), its line 6 mm below
// `below` (the part's foot when not given).
void widthLetter(float x1, float x2, float from, const std::string& text, float below = NAN) {
    const float foot = std::isnan(below) ? from : below;
    drawing::gSunpo(kDimension, x1, from, x2, from, foot - 6, 0, text, -1);
}
void heightLetter(float x, float y1, float y2, float at, const std::string& text) {
    drawing::gSunpo(kDimensionUp, x, y1, x, y2, at, 0, text, -1);
}

void solidCylinder(const Picture& p) {
    const float xe = p.right() + p.I + p.gap(20);
    box(p.x0, p.y0, p.J, p.H);
    drawing::Gc(kCircle, xe, p.y0, p.I, 0, 360);
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, p.I);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    heightLetter(xe, p.y0 - p.I, p.y0 + p.I, xe + p.I + 9, "D");
}

void hollowCylinder(const Picture& p) {
    const float xe = p.right() + p.I + p.gap(22);
    const float bore = 0.7f * p.I;
    box(p.x0, p.y0, p.J, p.H);
    line(kHidden, p.left(), p.y0 + bore, p.right(), p.y0 + bore);
    line(kHidden, p.left(), p.y0 - bore, p.right(), p.y0 - bore);
    drawing::Gc(kCircle, xe, p.y0, p.I, 0, 360);
    drawing::Gc(kCircle, xe, p.y0, bore, 0, 360);
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, p.I);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    heightLetter(xe + bore, p.y0 - bore, p.y0 + bore, xe + p.I + 9, "D1");
    heightLetter(xe + p.I, p.y0 - p.I, p.y0 + p.I, xe + p.I + 15, "D2");
}

void ellipticSection(const Picture& p) {
    const float xe = p.right() + p.H + p.gap(12);
    const float h = 0.7f * p.H;
    box(p.x0, p.y0, p.J, h);
    gDaenn(kOutline, xe, p.y0, 0, p.H, h, 90, 90);
    axes(p, p.y0 - h / 2, p.y0 + h / 2, xe, p.y0, p.I);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - h / 2);
    widthLetter(xe - p.I, xe + p.I, p.y0 - h / 2, "B");
    heightLetter(xe, p.y0 - h / 2, p.y0 + h / 2, xe + p.I + 9, "H");
}

void rectangularBlock(const Picture& p) {
    const float xe = p.right() + p.H + p.gap(12);
    const float h = 0.8f * p.H;
    box(p.x0, p.y0, p.J, h);
    box(xe, p.y0, p.H, h);
    axes(p, p.y0 - h / 2, p.y0 + h / 2, xe, p.y0, p.I);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - h / 2);
    widthLetter(xe - p.I, xe + p.I, p.y0 - h / 2, "B");
    heightLetter(xe + p.I, p.y0 - h / 2, p.y0 + h / 2, xe + p.I + 9, "H");
}

void squareTube(const Picture& p) {
    const float xe = p.right() + p.I + p.gap(12);
    const float inner = p.I - 0.15f * p.H;
    box(p.x0, p.y0, p.J, p.H);
    line(kHidden, p.left(), p.y0 + inner, p.right(), p.y0 + inner);
    line(kHidden, p.left(), p.y0 - inner, p.right(), p.y0 - inner);
    box(xe, p.y0, p.H, p.H);
    box(xe, p.y0, 0.7f * p.H, 0.7f * p.H);
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, p.I);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    widthLetter(xe - p.I, xe + p.I, p.y0 - p.I, "B");
    heightLetter(xe + p.I, p.y0 - p.I, p.y0 + p.I, xe + p.I + 9, "B");
    widthLetter(xe - p.I, xe - 0.35f * p.H, p.y0 + p.I + 8, "  t");
    heightLetter(xe + 0.35f * p.H, p.y0 + 0.35f * p.H, p.y0 + p.I, xe + p.I + 15, "t");
}

void hollowBlock(const Picture& p) {
    const float xe = p.right() + p.gap(7.5f) + p.gap(15);
    const float outerW = p.gap(15), innerW = p.gap(10.5f), innerH = 0.6f * p.H;
    box(p.x0, p.y0, p.J, p.H);
    line(kHidden, p.left(), p.y0 + innerH / 2, p.right(), p.y0 + innerH / 2);
    line(kHidden, p.left(), p.y0 - innerH / 2, p.right(), p.y0 - innerH / 2);
    box(xe, p.y0, outerW, p.H);
    box(xe, p.y0, innerW, innerH);
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, outerW / 2);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    widthLetter(xe - innerW / 2, xe + innerW / 2, p.y0 - innerH / 2, "B1", p.y0 - p.I);
    widthLetter(xe - outerW / 2, xe + outerW / 2, p.y0 - p.I, "B2", p.y0 - p.I - 6);
    heightLetter(xe + innerW / 2, p.y0 - innerH / 2, p.y0 + innerH / 2, xe + outerW / 2 + 9, "H1");
    heightLetter(xe + outerW / 2, p.y0 - p.I, p.y0 + p.I, xe + outerW / 2 + 15, "H2");
}

void rhombicPrism(const Picture& p) {
    const float xe = p.right() + 0.4f * p.H + p.gap(15);
    const float w = 0.4f * p.H;
    box(p.x0, p.y0, p.J, p.H);
    polygon({{xe + w, p.y0}, {xe, p.y0 + p.I}, {xe - w, p.y0}, {xe, p.y0 - p.I}});
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, w);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    widthLetter(xe - w, xe + w, p.y0 - p.I, "B");
    heightLetter(xe, p.y0 - p.I, p.y0 + p.I, xe + w + 9, "H");
}

// The prisms standing on the base line y0 - H/3 up to y0 + 2H/3, so that
// the axes pass through the triangle's centroid: the side view, the end
// view's outline and its axes.
void standingSide(const Picture& p) {
    const float base = p.y0 - p.H / 3;
    box(p.x0, base + p.I, p.J, p.H);
}

void isoscelesPrism(const Picture& p) {
    const float xe = p.right() + 0.4f * p.H + p.gap(15);
    const float base = p.y0 - p.H / 3, top = base + p.H, w = 0.4f * p.H;
    standingSide(p);
    polygon({{xe - w, base}, {xe + w, base}, {xe, top}});
    axes(p, base, top, xe, p.y0, w);
    if (!p.letters) return;
    lengthLetter(p, base);
    widthLetter(xe - w, xe + w, base, "B");
    heightLetter(xe + w, base, top, xe + w + 9, "H");
    // G's extension lines start past the X axis's letter, which stands on
    // the centroid's line.
    heightLetter(xe + w + kAxisOverhang + 4, base, p.y0, xe + w + 15, "G");
    drawing::gMoji(0, xe + w + 18, p.y0 + p.I, "G = H / 3");
}

void equilateralPrism(const Picture& p) {
    const float xe = p.right() + p.H / kRoot3 + p.gap(15);
    const float base = p.y0 - p.H / 3, top = base + p.H, w = p.H / kRoot3;
    standingSide(p);
    polygon({{xe - w, base}, {xe + w, base}, {xe, top}});
    axes(p, base, top, xe, p.y0, w);
    if (!p.letters) return;
    lengthLetter(p, base);
    widthLetter(xe - w, xe + w, base, "B");
}

void rightTrianglePrism(const Picture& p) {
    const float leg = 0.7f * p.H;
    const float xe = p.right() + 2 * leg / 3 + p.gap(15);  // the centroid
    const float base = p.y0 - p.H / 3, top = base + p.H;
    const float xl = xe - 2 * leg / 3, xr = xe + leg / 3;
    standingSide(p);
    polygon({{xl, base}, {xr, base}, {xr, top}});
    axes(p, base, top, xe, p.y0, 2 * leg / 3);
    if (!p.letters) return;
    lengthLetter(p, base);
    widthLetter(xl, xr, base, "B");
}

void hexagonalPrism(const Picture& p) {
    const float half = kRoot3 * p.H / 4;  // half the width across flats
    const float xe = p.right() + half + p.gap(15);
    box(p.x0, p.y0, p.J, p.H);
    polygon({{xe, p.y0 + p.I},
             {xe - half, p.y0 + p.I / 2},
             {xe - half, p.y0 - p.I / 2},
             {xe, p.y0 - p.I},
             {xe + half, p.y0 - p.I / 2},
             {xe + half, p.y0 + p.I / 2}});
    axes(p, p.y0 - p.I, p.y0 + p.I, xe, p.y0, half);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    widthLetter(xe - half, xe + half, p.y0 - p.I, "Sqr(3)*H");
    heightLetter(xe + half, p.y0 - p.I / 2, p.y0 + p.I / 2, xe + half + 9, "H");
    heightLetter(xe, p.y0 - p.I, p.y0 + p.I, xe + half + 15, "2H");
}

void taperedPrism(const Picture& p) {
    const float hl = p.H, hr = 0.6f * p.H;  // left end H2, right end H1
    const float xe = p.right() + p.gap(5) + p.gap(17);
    const float w = p.gap(10);
    polygon(
        {{p.left(), p.y0 - hl / 2}, {p.right(), p.y0 - hr / 2}, {p.right(), p.y0 + hr / 2}, {p.left(), p.y0 + hl / 2}});
    box(xe, p.y0, w, hl);
    box(xe, p.y0, w, hr);
    // The centroid of the side view: L1 = L (2 H1 + H2) / (3 (H1 + H2)).
    const float l1 = p.J * (2 * hr + hl) / (3 * (hr + hl));
    axisZ(p, p.y0);
    // The L1 dimension's extension line runs up this axis.
    axisY(p, p.left() + l1, p.y0 - p.I, p.y0 + p.I, LetterAt::Beside);
    axisY(p, xe, p.y0 - p.I, p.y0 + p.I);
    axisX(p, p.y0, xe - w / 2, xe + w / 2);
    if (!p.letters) return;
    lengthLetter(p, p.y0 - p.I);
    drawing::gSunpo(kDimension, p.left(), p.y0 + p.I, p.left() + l1, p.y0 + p.I, p.y0 + p.I + 5, 0, "L1", -1);
    heightLetter(p.left(), p.y0 - hl / 2, p.y0 + hl / 2, p.left() - 9, "H2");
    heightLetter(p.right(), p.y0 - hr / 2, p.y0 + hr / 2, p.right() + 10, "H1");
    widthLetter(xe - w / 2, xe + w / 2, p.y0 - p.I, "B");
    fw::Moji_XY(kBlack, p.left(), 184 - (p.y0 - p.I - 15), kTextSize, "L1 = L*(2*H1+H2)/(3*(H1+H2))");
}

// The formula lines of each shape: W, GD_2_X, GD_2_Y, GD_2_Z (shape 6:
// W1, W2 and W first).
const std::vector<std::vector<const char*>>& formulas() {
    static const std::vector<std::vector<const char*>> kFormulas{
        {"W = γ * π / 4 * D^2 * L / 10^6", "GD_2_X = W * (D^2 / 4 + L^2 /3)", "GD_2_Y = GD_2_X",
         "GD_2_Z = W / 2 * D^2"},
        {"W = γ * π / 4 * (D2^2 -D1^2) * L / 10^6", "GD_2_X = W * {(D1^2 + D2^2)/ 4 + L^2 /3}", "GD_2_Y = GD_2_X",
         "GD_2_Z = W /2 * (D1^2 + D2^2)"},
        {"W = γ * π / 6 * B * H * L / 10^6", "GD_2_X = W * (H^2 / 4 + L^2 /3)", "GD_2_Y = W * (B^2 / 4 + L^2 /3)",
         "GD_2_Z = W / 4 * (B^2 + H^2)"},
        {"W = γ * B * H * L / 10^6", "GD_2_X = W / 3 * (H^2 + L^2)", "GD_2_Y = W / 3 * (B^2 + L^2)",
         "GD_2_Z = W / 3 * (B^2 + H^2)"},
        {"W = γ * 4 * T * (B -T) * L / 10^6", "GD_2_X = W * 2 / 3 * {(B - t)^2 + T^2 + 2 * L^2}", "GD_2_Y = GD_2_X",
         "GD_2_Z = W * 4 / 3 * {(B - T)^2 + T^2}"},
        {"W1 = γ * B1 * H1 * L / 10^6", "W2 = γ * B2 * H2 * L / 10^6", "W  = W2 - W1",
         "GD_2_X = W2 / 3 * (H2^2 + L^2) - W1 / 3 * (H1^2 + L^2)",
         "GD_2_Y = W2 / 3 * (B2^2 + L^2) - W1 / 3 * (B1^2 + L^2)",
         "GD_2_Z = W2 / 3 * (B2^2 + H2^2) - W1 / 3 * (B1^2 + H1^2)"},
        {"W = γ / 2 * B * H * L / 10^6", "GD_2_X = W / 3 * (H^2 / 2 + L^2)", "GD_2_Y = W / 3 * (B^2 / 2 + L^2) ",
         "GD_2_Z = W / 6 * (B^2 + H^2) "},
        {"W = γ / 2 * B * H * L / 10^6", "GD_2_X = W * 2 / 3 * (H^2 / 3 + L^2 / 2)",
         "GD_2_Y = W / 3 * (B^2 / 2 + L^2) ", "GD_2_Z = W / 3 * (B^2 / 2 + 2 * H^2 / 3) "},
        {"W = γ * SQR(3) / 4 * B^2 * L / 10^6", "GD_2_X = W / 3 * (B^2 / 2 + L^2)", "GD_2_Y = W / 3 * (B^2 / 2 + L^2) ",
         "GD_2_Z = W / 3 * B^2 "},
    };
    return kFormulas;
}

// W lines black, then GD_2_X green, GD_2_Y blue, GD_2_Z red: 6 mm below
// the header, 6 mm to the X line, 5 mm between the others.
void writeFormulas(int16_t No) {
    if (No < 1 || No > static_cast<int16_t>(formulas().size())) return;
    const std::vector<const char*>& lines = formulas()[static_cast<std::size_t>(No - 1)];
    const std::size_t weights = lines.size() - 3;
    float y = kHeaderY;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool firstGd = k == weights;
        y += k == 0 || firstGd ? 6.0f : 5.0f;
        const float colour = k < weights ? kBlack : k == weights ? kGreen : k == weights + 1 ? kBlue : kRed;
        fw::Moji_XY(colour, kTextX, y, kTextSize, lines[k]);
    }
}

}  // namespace

void gGD2_Shape(int16_t No, float x0, float y0, float F) {
    fw::Moji_XY(kRed, kTextX, kHeaderY, -kTextSize, "γ : 比重     寸法 : mm    W : kg    GD_2 : Kgf*mm^2");
    if (F == 0 || !std::isfinite(F)) F = 1;
    if (x0 == 0) x0 = 25;
    if (y0 == 0) y0 = 150;
    const float J = 50 / F, H = 20 / F;
    const Picture p{x0, y0, F, J, H, H / 2, F == 1};
    switch (No) {
        case 1: solidCylinder(p); break;
        case 2: hollowCylinder(p); break;
        case 3: ellipticSection(p); break;
        case 4: rectangularBlock(p); break;
        case 5: squareTube(p); break;
        case 6: hollowBlock(p); break;
        case 7: rhombicPrism(p); break;
        case 8: isoscelesPrism(p); break;
        case 9: equilateralPrism(p); break;
        case 10: rightTrianglePrism(p); break;
        case 11: hexagonalPrism(p); break;
        case 12: taperedPrism(p); break;
        default: return;
    }
    writeFormulas(No);
}

}  // namespace gd_2
