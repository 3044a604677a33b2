/*
 * Draws a block arrow as one closed outline: the corners are laid out with the tip at the origin,
 * scaled by Ko, written over the shared table fw::V_ and handed to Draw_L with the tip's place and
 * angle.
 */
#include <cmath>

#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "fw/convert.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "pm/page.h"

namespace drawing {

void gArrow_Bold(float Typ, float X, float Y, float Ang, float L) {
    scaleOrOne();
    float s = static_cast<float>(fw::FixLong(std::fabs(static_cast<double>(Typ))));
    if (s == 0) s = 3;
    // The tail never lies ahead of the head's back: Typ 5 with L 12 gives U 12, while L 2 gives U
    // 5 and no shaft.
    const float U = s > L ? s : L;
    const float outline[8][2] = {{0, 0},          {-s, s},         {-s, 0.4f * s}, {-U, 0.4f * s},
                                 {-U, -0.4f * s}, {-s, -0.4f * s}, {-s, -s},       {0, 0}};
    fw::V_(0, 0) = 8;
    for (int i = 1; i <= 8; ++i) {
        fw::V_(i, 1) = outline[i - 1][0] * Ko;
        fw::V_(i, 2) = outline[i - 1][1] * Ko;
    }
    Draw_L(typDecimals(Typ), X, Y, Ang, 1, 8);
    if (Typ < 0) Gi_Angle(1, X, Y, Ang + 180, U * Ko + 2);
    if (pm::Page* page = fw::PubObj) {
        page->setForeColor(pm::kWindowText);
        page->setDrawWidth(1);
        page->setFontBold(false);
        page->setFontUnderline(false);
    }
}

}  // namespace drawing
