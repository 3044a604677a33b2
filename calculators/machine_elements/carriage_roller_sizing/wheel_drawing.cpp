/*
 * Draws a carriage wheel in section in one of four arrangements and lays these out as page
 * figures. Draw_Wheels clears the page, sets the shared scale drawing::Ko and then calls mWheel,
 * which reads that scale, so the scale has to be set first. mWheel looks the bearing up, turns the
 * page point into model millimetres and builds the figure from pin, bearings and centre line, with
 * plates and a tyre where the kind has them. The lookup and the tyre both write to the shared
 * point table fw::V_, so its first rows do not survive a call.
 */
#include "fw/pens.h"
#include "wheel_drawing.h"

#include <cmath>

#include "ball_bearings/bearing_section.h"
#include "catalogs/ball_bearings.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/rectangle.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "shaft_drawings/shaft_drawings.h"

namespace carriage_roller_sizing {

namespace {

constexpr float kBlack = 1;
constexpr float kBlueLine = fw::pens::kBlue;
constexpr float kBlueHatch = fw::pens::code(4, 0, 0, 9);
constexpr float kRedBearing = fw::pens::code(0, 9, 0, 0);
constexpr float kPinAxis = fw::pens::code(0, 0, 0, 0);
constexpr int kExampleBearing = 6205;

struct Bearing {
    float d = 0, D = 0, B = 0;
};

// The catalog row of bearing No copied into row 0 of V_; false when the
// number is in none of the three tables.
bool loadBearing(int No, Bearing& b) {
    int series = 0, row = 0;
    if (!ball::sectionRow(No, series, row)) return false;
    const catalogs::CatalogTable* t = catalogs::ballBearingSeries(series);
    if (!t || (series != 60 && series != 62 && series != 63)) return false;
    const int last = std::min(t->lastCol(), fw::V_.lastCol());
    for (int c = 0; c <= last; ++c) fw::V_(0, c) = (*t)(row, c);
    b = {(*t)(row, 2), (*t)(row, 3), (*t)(row, 4)};
    return true;
}

void setRow(int i, float x, float y, float under) {
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = y;
    fw::V_(i, 3) = under;
}

// The tyre round two bearings side by side from the model point (a, y):
// inner lip, outer end with its retaining ring, and the crowned tread.
void drawTyre(int kind, float a, float y, const Bearing& b) {
    const float d = b.d, D = b.D, B = b.B;
    // For d 25, D 52 and B 15 the tread radius G is 26 + 2.7 = 28.7 and h is 12.5 + 2.5 = 15.
    const float G = D / 2 + (D - d) / 10;
    const float h = d / 2 + d / 10;
    // The kind alters just the third column of rows 2, 3, 5 and 6; the profile itself is the same
    // on both pins.
    const bool two = kind == kCantileverTyre;
    setRow(1, 0, D / 2 - 3, h);
    setRow(2, -3, D / 2 - 3, two ? d / 2 + 3 : h);
    setRow(3, -3, G, two ? D / 2 : h);
    drawing::Draw_L(kBlueHatch, a, y, 0, 1, 3);
    setRow(4, 2 * B + 3, G, h);
    setRow(5, 2 * B + 3, D / 2, two ? d / 2 + 0.5f : h);
    setRow(6, 2 * B + 1, D / 2, two ? d / 2 + 2.5f : h);
    setRow(7, 2 * B + 1, D / 2 + 1, h);
    setRow(8, 2 * B, D / 2 + 1, h);
    setRow(9, 2 * B, D / 2 - 3, h);
    setRow(10, 2 * B + 1, D / 2 - 3, h);
    setRow(11, 2 * B + 1, D / 2, h);
    drawing::Draw_L(kBlueHatch, a, y, 0, 4, 11);
    drawing::Gc_3P(kBlueLine, a - 3, y + G, a + 2 * B, y + G + 0.5f, a + 2 * B + 3, y + G);
    drawing::Gc_3P(kBlueLine, a - 3, y - G, a + 2 * B, y - G - 0.5f, a + 2 * B + 3, y - G);
}

}  // namespace

void mWheel(float kind, float px, float py, int No) {
    const int k = static_cast<int>(std::trunc(kind));
    if (k < kCantileverBare || k > kBothEndsTyre || !std::isfinite(px) || !std::isfinite(py)) return;
    Bearing b;
    if (!loadBearing(No, b)) return;
    // A scale of 0 would collapse every page point onto the model origin. The replacement 1 stays
    // in the shared scale after the call.
    if (drawing::Ko == 0) drawing::Ko = 1;
    const float Ko = drawing::Ko;
    // Ko is model millimetres per page millimetre: page x 81 at scale 2.5 becomes 202.5, while the
    // bearing sizes stay unscaled.
    const float x = px * Ko, y = py * Ko;
    const float d = b.d, D = b.D, B = b.B;
    const float G = D / 2 + (D - d) / 10;
    const float t = B / 3.5f, g = B / 7.5f;
    switch (k) {
        case kCantileverBare:
            // On the cantilever pin x is the left face of the first bearing, so its centre lies B
            // / 2 further on.
            shaft_drawings::gShaft_Cant(kBlack, x, y, 0, d + 5, 10, d, B);
            ball::gBeaBa(kRedBearing, x + B / 2, y, 0, No);
            drawing::Gi(kBlack, x + B / 2, y - D / 2 - Ko, x + B / 2, y + D / 2 + Ko);
            break;
        case kCantileverTyre:
            shaft_drawings::gShaft_Cant(kBlack, x, y, 0, d + 5, 10, d, 2 * B);
            ball::gBeaBa(kRedBearing, x + B / 2, y, 0, No);
            ball::gBeaBa(kRedBearing, x + 3 * B / 2, y, 0, No);
            drawTyre(k, x, y, b);
            drawing::Gi(kBlack, x + B, y - G - 1 - Ko, x + B, y + G + 1 + Ko);
            break;
        case kBothEndsBare: {
            shaft_drawings::gShaft_Both(kPinAxis, x, y, 0, d, B, d / 10, g, t);
            ball::gBeaBa(kRedBearing, x, y, 0, No);
            const float plate = D / 2 + g - d / 2;
            drawing::Gs(kBlack, x + B / 2 + g, y + d / 2, 0, t, plate, 0);
            drawing::Gs(kBlack, x - B / 2 - g - t, y + d / 2, 0, t, plate, 0);
            // The top plate overhangs each side plate by t: 7.5 + 2 + 8.57 = 18.07 either side of
            // the centre for B 15.
            const float o = B / 2 + g + 2 * t;
            drawing::Gs(kBlack, x - o, y + D / 2 + g, 0, 2 * o, t, 0);
            drawing::Gi(kBlack, x, y - D / 2 - Ko, x, y + D / 2 + g + t + Ko);
            break;
        }
        default: {
            // The tyre reaches 3 beyond the bearing pair at each end, so the side plates move out
            // by the same 3 to keep the gap g.
            const float g2 = g + 3;
            shaft_drawings::gShaft_Both(kPinAxis, x, y, 0, d, 2 * B, d / 10, g2, t);
            ball::gBeaBa(kRedBearing, x - B / 2, y, 0, No);
            ball::gBeaBa(kRedBearing, x + B / 2, y, 0, No);
            const float K = G + 1 + g;
            drawing::Gs(kBlack, x + B + g2, y + d / 2, 0, t, K - d / 2, 0);
            drawing::Gs(kBlack, x - B - g2 - t, y + d / 2, 0, t, K - d / 2, 0);
            const float o = B + g2 + 2 * t;
            drawing::Gs(kBlack, x - o, y + K, 0, 2 * o, t, 0);
            // drawTyre measures from the left face of the bearing pair, whereas x here is the
            // middle of the pin.
            drawTyre(k, x - B, y, b);
            drawing::Gi(kBlack, x, y - G - 1 - Ko, x, y + K + 1 + t + Ko);
            break;
        }
    }
}

void Draw_Wheels(int which) {
    // Clearing comes before the switch, so an unknown group still clears the page when there is a
    // page object.
    if (fw::PubObj) fw::Cls_Use_Pub(*fw::PubObj);
    switch (which) {
        case 0:
            // The headings stand 3 mm higher than the figures' grid would
            // put them, clear of the top plate of the pin carried at both ends.
            fw::Moji_XY(-3, 81, 100, -10, "　　　支持　方法　 　　");
            fw::Moji_XY(0, 81, 106, -10, "片持ち ピン");
            fw::Moji_XY(0, 106, 106, -10, "両支持 ピン");
            drawing::Ko = 2.5f;
            mWheel(kCantileverBare, 81, 63, kExampleBearing);
            mWheel(kCantileverTyre, 81, 34, kExampleBearing);
            mWheel(kBothEndsBare, 111, 63, kExampleBearing);
            mWheel(kBothEndsTyre, 111, 34, kExampleBearing);
            break;
        case 1:
            // A larger Ko draws smaller: an outside diameter of 52 takes 17.3 mm on the page here
            // against 20.8 at 2.5.
            drawing::Ko = 3;
            mWheel(kCantileverBare, 128, 156, kExampleBearing);
            mWheel(kCantileverTyre, 148, 156, kExampleBearing);
            break;
        case 2:
            drawing::Ko = 3;
            mWheel(kBothEndsBare, 128, 156, kExampleBearing);
            mWheel(kBothEndsTyre, 148, 156, kExampleBearing);
            break;
        default: break;
    }
}

}  // namespace carriage_roller_sizing
