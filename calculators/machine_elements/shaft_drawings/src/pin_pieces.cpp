#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "fw/tables.h"
#include "shaft_drawings/shaft_drawings.h"

namespace shaft_drawings {

namespace {

void setRow(int i, float x, float y) {
    fw::V_(i, 1) = x;
    fw::V_(i, 2) = y;
}

// Rows 2 to 9 of a pin's end beyond its inner ring face at `at` (toward +x):
// the retaining ring 1 wide standing 2 above the pin surface, 1.5 of pin
// beyond it, the end chamfered 1 x 1 (rows 2-7), and the bottom of the
// ring groove 0.75 deep (rows 8-9).
void pinEndRows(float at, float r) {
    setRow(2, at, r);
    setRow(3, at, r + 2);
    setRow(4, at + 1, r + 2);
    setRow(5, at + 1, r);
    setRow(6, at + 2.5f, r);
    setRow(7, at + 3.5f, r - 1);
    setRow(8, at, r - 0.75f);
    setRow(9, at + 1, r - 0.75f);
}

void negateX(int last) {
    for (int i = 1; i <= last; ++i) fw::V_(i, 1) = -fw::V_(i, 1);
}

}  // namespace

void gShaft_Cant(float Typ, float x, float y, float /*angle*/, float D1, float L1, float d, float L) {
    drawing::scaleOrOne();
    const float c = drawing::typDecimals(Typ);
    const float ko = drawing::Ko;
    drawing::Gi(1 + c, x - L1 - 2, y, x + L + 5, y);
    // The break of the thick part bulges one page millimetre at any scale.
    const float xb = x - L1;
    drawing::Gc_3P(1 + c, xb, y, xb - ko, y + D1 / 4, xb, y + D1 / 2);
    drawing::Gc_3P(1 + c, xb, y, xb + ko, y + D1 / 4, xb, y + D1 / 2);
    drawing::Gc_3P(1 + c, xb, y, xb - ko, y - D1 / 4, xb, y - D1 / 2);
    drawing::Gi(1 + c, x, y - D1 / 2, x, y + D1 / 2);
    drawing::Gi(1 + c, xb, y + D1 / 2, x, y + D1 / 2);
    drawing::Gc(2 + c, x + 1, y + d / 2 + 1, 1, 180, 90);
    drawing::Gi(1 + c, xb, y - D1 / 2, x, y - D1 / 2);
    drawing::Gc(2 + c, x + 1, y - d / 2 - 1, 1, 180, -90);

    const float r = d / 2;
    setRow(1, 1, r);
    pinEndRows(L, r);
    drawing::Draw_L(1, x, y, 0, 1, 2);
    drawing::Draw_L(3, x, y, 0, 2, 7);
    drawing::Draw_L(2, x, y, 0, 8, 9);
    setRow(1, 1, -r);
    setRow(2, L, -r);
    drawing::Draw_L(1, x, y, 0, 1, 2);
}

void gShaft_Both(float Typ, float x, float y, float /*angle*/, float d, float W, float f, float g, float t) {
    drawing::scaleOrOne();
    const float c = drawing::typDecimals(Typ);
    const float u = W / 2 + g + t;
    drawing::Gi(1 + c, x - u - 5, y, x + u + 5, y);

    const float r = d / 2;
    setRow(1, 0, r);
    pinEndRows(u, r);
    for (int side = 0; side < 2; ++side) {
        if (side == 1) negateX(9);
        drawing::Draw_L(3, x, y, 0, 1, 7);
        drawing::Draw_L(3, x, y, 0, 8, 9);
    }

    // Collars: their outer line and the sides down to the pin surface.
    setRow(1, W / 2, r + f);
    setRow(2, W / 2 + g, r + f);
    for (int side = 0; side < 2; ++side) {
        if (side == 1) negateX(2);
        fw::V_(1, 3) = r;
        fw::V_(2, 3) = r;
        drawing::Draw_L(4, x, y, 0, 1, 2);
    }

    // The plates' sections, their top edges on the pin's lower surface.
    const float below = y - r - 1.2f * t;
    drawing::Gs(1, x + W / 2 + g, below, 0, t, 1.2f * t, 0);
    drawing::Gs(1, x - W / 2 - g - t, below, 0, t, 1.2f * t, 0);
}

}  // namespace shaft_drawings
