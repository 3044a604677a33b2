/*
 * Looks a bearing designation up in the series catalogs and draws its axial section from the
 * catalog row alone. sectionRow finds the series and row; gBeaBa publishes the row's sizes in the
 * gBea_ variables, then derives the ball, raceway and side-line positions from them. Callers that
 * need the sizes read those variables after the call, and the next call overwrites them.
 */
#include "ball_bearings/bearing_section.h"

#include <cmath>
#include <string>

#include "catalogs/ball_bearings.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/trig.h"
#include "resets/registry.h"

namespace ball {

float gBea_d = 0, gBea_Do = 0, gBea_B = 0, gBea_R = 0;

namespace {

void resetSection() { gBea_d = gBea_Do = gBea_B = gBea_R = 0; }
RESETS_ENTRY("ball bearing section", resets::Layer::Modules, &resetSection);

// Restores the kit's turn however the drawing ends.
struct TurnGuard {
    float saved = drawing::Aoo;
    ~TurnGuard() { drawing::Aoo = saved; }
};

}  // namespace

bool sectionRow(int No, int& series, int& row) {
    series = row = 0;
    // Below 1000 there are fewer than four digits, so the first two could not be a series;
    // negative numbers stop here too.
    if (No < 1000) return false;
    // The series is the designation's first two digits (6204: 62).
    const int s = std::stoi(fw::NumText(No).substr(0, 2));
    if (s != 60 && s != 62 && s != 63) return false;
    const catalogs::CatalogTable& table = *catalogs::ballBearingSeries(s);
    for (int i = 1; i <= catalogs::itemCount(table); ++i)
        if (table(i, 1) == static_cast<float>(No)) {
            series = s;
            row = i;
            return true;
        }
    return false;
}

void gBeaBa(float Typ, float X, float Y, float Rot, int No) {
    if (drawing::Ko == 0) drawing::Ko = 1;
    // Cleared before the lookup, so an unknown designation leaves zeros and not the previous
    // bearing's sizes.
    resetSection();
    int series = 0, row = 0;
    if (!sectionRow(No, series, row)) return;
    const catalogs::CatalogTable& table = *catalogs::ballBearingSeries(series);
    const float d = table(row, 2), D = table(row, 3), B = table(row, 4), R = table(row, 5);
    gBea_d = fw::Pround(d, 0);
    gBea_Do = fw::Pround(D, 0);
    gBea_B = B;
    gBea_R = R;

    // The ball diameter 2r is two thirds of the section height (D - d) / 2. With d 25 and D 62, r
    // is 6.17 and the ball centre lies p = 21.75 from the axis.
    const float r = (D - d) / 6;
    const float s = r * static_cast<float>(fw::SinD(30)), c = r * static_cast<float>(fw::CosD(30));
    const float h = B / 2, p = (d + D) / 4;
    // This equals 0.6 h + 0.4 r, so the side line stays between the ball's edge r and the side
    // face h.
    const float k = (h + r) / 2 + 0.1f * (h - r);
    float pen = drawing::typDecimals(Typ);
    if (pen == 0) pen = 0.0001f;
    const float L = 1 + pen;

    TurnGuard turn;
    drawing::Aoo = Rot;
    // One ring section below the axis, one above; the side lines run from
    // 1.5 s beyond the ball centre (away from the axis) to 0.9 s toward it.
    for (const float side : {-1.0f, 1.0f}) {
        const float y0 = Y + side * p;
        drawing::Gs(3 + pen, X, y0, 0, B, (D - d) / 2, R);
        drawing::Gc(-L, X, y0, r, 0, 360);
        for (const float dy : {s, -s}) {
            drawing::Gi(L, X - h, y0 + dy, X - c, y0 + dy);
            drawing::Gi(L, X + h, y0 + dy, X + c, y0 + dy);
        }
        for (const float x : {X - k, X + k}) drawing::Gi(L, x, y0 + side * 1.5f * s, x, y0 - side * 0.9f * s);
    }
}

}  // namespace ball
