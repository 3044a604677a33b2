#include "fw/pens.h"
#include "tapered_pair_windows/pair_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "drawing/scale.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "tapered_bearings/bearing_drawing.h"
#include "tapered_bearings/heading_sketch.h"
#include "pm/page.h"
#include "pm/text_metrics.h"

namespace tapered_pair {
namespace {

constexpr float kAxis = fw::pens::kRed;
constexpr float kBearingPen = fw::pens::code(0, 0, 9, 0, 0, 1);
constexpr float kDiameter = fw::pens::code(6, 0, 9, 0);
// The rows of the load centres' a dimensions under the figure: a fifth of a
// row lower than the first two, so that the outside arrowheads of a short
// diameter dimension (a bearing drawn small) end above their labels.
constexpr float kFirstARow = -1.2f, kSecondARow = -2.2f;

// The kind of the dimension between the load centres (x1, x2): its label
// (the distance to two decimals) goes outside on the right (3) when it does
// not fit between them, unless it would then cross rightEdge; then on the
// left (2), where the shorter spans of long values still have the load's
// side of the figure.
float centresKind(float x1, float x2, float rightEdge) {
    const double size = fw::PubObj ? fw::PubObj->font().size : pm::FontSpec{}.size;
    const std::string label = fw::ShownNumberSigned(std::fabs(double(x2) - x1), 2);
    const double right = drawing::textToPage(std::max(x1, x2), 0).x + 4.5 + pm::textWidth(label, size);
    return right <= rightEdge ? 3.0001f : 2.0001f;
}

// The xF and U12 dimensions: their name and value, but where a value of
// eight digits (E notation) makes the label too long to fit between the
// extension lines, the name alone (the value stands in the input table):
// outside the dimension it ran into the table or the bearings.
bool keepsValue(const std::string& label, float value, float length) {
    const bool fits = std::fabs(length) > (drawing::dimensionLabelWidth(label) + 1) * drawing::Ko;
    return fits || fw::NumTextSigned(value).find('E') == std::string::npos;
}

void xFDimension(const PairFigure& p, float X0, float Y0, float Y, float Yu, const char* separator) {
    const std::string label = std::string("xF") + separator + fw::NumTextSigned(p.xFr);
    drawing::gSunpo(1.0001f, X0 + p.xFr, Y0, X0, Y, Yu, 2, keepsValue(label, p.xFr, p.xFr) ? label : "xF", -11);
}

void U12Dimension(const PairFigure& p, float X0, float Yu, float Y) {
    const float U12 = fw::Pround(p.U12, 1);
    const bool full = keepsValue("U12 =" + fw::NumTextSigned(U12), U12, p.U12);
    drawing::gSunpo(2.0001f, X0, Yu, X0 + p.U12, Y, Yu, 3, full ? "U12 =" : "U12", full ? 1 : -1);
}

PairBearing bearingInColumn(int k) { return {fw::O_Txt(0, k), fw::O_(2, k), fw::O_(3, k), fw::O_(4, k), fw::O_(9, k)}; }

// Back to back: each bearing's inner ring back face at its end of the
// spacing, the load centres a1 and U12 - a2 from the left end.
void backToBack(const PairFigure& p, float X0, float Y0, float Yu, float Yl, float rightEdge) {
    const PairBearing &L = p.left, &R = p.right;
    const float U12 = p.U12;
    const float A1 = X0 + L.a, A2 = X0 + U12 - R.a;
    xFDimension(p, X0, Y0, Y0 + L.d / 2 + 3, Yu, " =");
    U12Dimension(p, X0, Yu, Y0 + R.d / 2);
    drawing::gSunpo(3.0001f, A1, Y0, X0, Y0 - L.d / 2 - 3, Yl, kFirstARow, "a =", 1);
    drawing::gSunpo(2.0001f, A2, Y0 - R.d / 2, X0 + U12, Y0 - R.d / 2, Yl, kSecondARow, "a =", 1);
    drawing::gSunpo(centresKind(A1, A2, rightEdge), A1, Y0 - R.D / 2, A2, Y0, Yl, -3, "", 2);
    // The diameters' labels clear of the centre line.
    drawing::gSunpo(kDiameter, X0 + L.T, Y0 - L.d / 2, X0 + L.T, Y0 + L.d / 2, X0 + L.T, 1, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + L.T, Y0 - L.D / 2, X0 + L.T, Y0 + L.D / 2, X0 + L.T, 2, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + U12, Y0 - R.d / 2, X0 + U12, Y0 + R.d / 2, X0 + U12, 1.5f, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + U12 - 5, Y0 - R.D / 2, X0 + U12 - 5, Y0 + R.D / 2, X0 + U12, 2.5f, "", 0, Y0);
    tapered::g_Bea_T(kBearingPen, X0, Y0, 0, L.designation);
    tapered::g_Bea_T(kBearingPen, X0 + U12, Y0, 180, R.designation);
}

// Face to face: the outer rings' back faces at the ends of the spacing,
// the load centres T1 - a1 and U12 - T2 + a2 from the left end.
void faceToFace(const PairFigure& p, float X0, float Y0, float Yu, float Yl, float rightEdge) {
    const PairBearing &L = p.left, &R = p.right;
    const float U12 = p.U12;
    const float A1 = X0 + L.T - L.a, A2 = X0 + U12 - R.T + R.a;
    xFDimension(p, X0, Y0, Y0 + L.D / 2 + 3, Yu, " = ");
    U12Dimension(p, X0, Yu, Y0 + R.D / 2);
    drawing::gSunpo(3.0001f, A1, Y0, X0 + L.T, Y0 - L.d / 2 - 3, Yl, kFirstARow, "a =", 1);
    drawing::gSunpo(2.0001f, X0 + U12 - R.T, Y0 - R.d / 2 - 3, A2, Y0 - R.d / 2 - 3, Yl, kSecondARow, "a =", 1);
    drawing::gSunpo(centresKind(A1, A2, rightEdge), A1, Y0, A2, Y0, Yl, -3, "", 2);
    // The diameters' labels clear of the centre line.
    drawing::gSunpo(kDiameter, X0 + L.T - 5, Y0 - L.d / 2, X0 + L.T, Y0 + L.d / 2, X0 + L.T, 1, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + L.T - 5, Y0 - L.D / 2, X0 + L.T - 5, Y0 + L.D / 2, X0 + L.T, 2, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + U12, Y0 - R.d / 2, X0 + U12, Y0 + R.d / 2, X0 + U12, 1, "", 0, Y0);
    drawing::gSunpo(kDiameter, X0 + U12 - 5, Y0 - R.D / 2, X0 + U12 - 5, Y0 + R.D / 2, X0 + U12, 2, "", 0, Y0);
    tapered::g_Bea_T(kBearingPen, X0 + L.T, Y0, 180, L.designation);
    tapered::g_Bea_T(kBearingPen, X0 + U12 - R.T, Y0, 0, R.designation);
}

}  // namespace

void drawPairHeading(int arrangement, float y, float textX, float textY) {
    if (arrangement == 1 || arrangement == 2) tapered::gMidasi_BeaT(arrangement, 20, y, 70, 50, 140);
    fw::Moji_XY(0, textX, textY, 10, "Fr 位置が xFr=0 より左の時は");
    fw::Moji_XY(0, textX, textY + 4, 10, "xFrをﾏｲﾅｽにする");
}

PairFigure pairFromTable(int arrangement, float U12, float xFr) {
    return {arrangement, U12, xFr, bearingInColumn(1), bearingInColumn(2)};
}

float drawPairFigure(const PairFigure& p, const FigurePlace& place) {
    // The figure spans the bearings and the load's place, which may lie
    // beyond the right bearing as well as left of the left one.
    const float Ko = drawing::gScale(0, 3.5f * std::max({p.U12, p.U12 - p.xFr, p.xFr}), place.margin, 0, 0);
    drawing::Ko = Ko;
    float X0 = place.originX * Ko;
    const float Y0 = 75 * Ko;
    if (p.xFr < 0) X0 -= p.xFr;
    drawing::Gi(kAxis, X0, Y0, X0 + p.U12 + 3 * Ko, Y0);
    if (p.xFr < 0) drawing::Gi(kAxis, X0, Y0, X0 + p.xFr, Y0);
    drawing::gArrow_Bold(-2.9001f, X0 + p.xFr, Y0, 270, 5);
    const float Rmax = std::max(p.left.D, p.right.D) / 2;
    if (p.arrangement == 1)
        backToBack(p, X0, Y0, Y0 + Rmax, Y0 - Rmax, place.rightEdge);
    else
        faceToFace(p, X0, Y0, Y0 + Rmax, Y0 - Rmax, place.rightEdge);
    return Ko;
}

}  // namespace tapered_pair
