/*
 * Draws a fixed, framed explanation of the angle names, with directions from one point on the left
 * and the angle between two lines on the right. The At helper shifts coordinates given relative to
 * the figure's corner, so the whole figure moves with X and Y. The shared scale Ko is set to 1 for
 * the drawing and put back at the end.
 */
#include "double_link_drawing/double_link_drawing.h"

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "drawing/texts.h"
#include "fw/pens.h"

namespace double_link_drawing {

namespace {

using fw::pens::kRed, fw::pens::kBlue, fw::pens::kBlack;

// Model points relative to the figure's corner.
struct At {
    float X, Y;
    void moji(float typ, float x, float y, const char* text) const { drawing::gMoji(typ, X + x, Y + y, text); }
    void leader(float typ, float x, float y, float length, const char* text) const {
        drawing::gLeader(typ, X + x, Y + y, length, text);
    }
    void line(float typ, float x1, float y1, float x2, float y2) const {
        drawing::Gi(typ, X + x1, Y + y1, X + x2, Y + y2);
    }
    void axis(float x, float y, float a, float length) const { drawing::Gi_Angle(4.0001f, X + x, Y + y, a, length); }
    // The last argument is the angle swept from the start direction, not the end direction.
    void arc(float typ, float x, float y, float r, float from, float over) const {
        drawing::Gc(typ, X + x, Y + y, r, from, over);
    }
};

}  // namespace

void gKigou_Kakudo(float X, float Y) {
    const float keptKo = drawing::Ko;
    drawing::Ko = 1;
    const At f{X, Y};
    drawing::Gs(1.0901f, X, Y, 0, 73, 31, 0);
    f.moji(-1.0091f, 21, 27.5f, "角度 記号 の 説明");

    // Directions of lines from a point: Ao12, Ao13.
    const float px = 15, py = 13;
    f.axis(px, py, 0, 19);
    f.axis(px, py, 90, 9);
    f.line(kRed, px, py, px + 9, py + 5);
    f.line(kBlue, px, py, px - 10, py - 10);
    // The red line rises 5 over 9, about 29 degrees, so an arc of 30 meets it; the blue one points
    // exactly to 225.
    f.arc(6.9001f, px, py, 8, 0, 30);
    f.arc(5.0091f, px, py, 13, 0, 225);
    f.leader(4, px, py, 12, "x1, y1");
    f.leader(1, px + 9, py + 5, 5, "x2, y2");
    f.leader(4, px - 10, py - 10, 3, "x3, y3");
    f.moji(kBlack, px + 20, py - 1, "x");
    f.moji(kBlack, px - 1, py + 9.5f, "y");
    f.moji(kRed, px + 10, py - 5, "Ao12");
    f.moji(kBlue, px - 11, py + 3, "Ao13");

    // The angle between two lines at a point: A213.
    const float qx = 42, qy = 2;
    f.axis(qx, qy, 0, 24);
    f.axis(qx, qy, 90, 17);
    const float ax = 44, ay = 9;
    f.line(kRed, ax, ay, ax + 28, ay + 5);
    f.line(kRed, ax, ay, ax + 14, ay + 12);
    // The red lines point to about 10.1 and 40.6 degrees. The arc runs from 11.5 to 39.5 and so
    // stays just inside them.
    f.arc(5.9001f, ax, ay, 16, 11.5f, 28);
    f.moji(kBlack, qx + 26, qy - 1, "x");
    f.moji(kBlack, qx - 0.5f, qy + 18, "y");
    f.leader(4, ax, ay, 6.8f, "x1, y1");
    f.leader(3, ax + 28, ay + 5, 8, "x2, y2");
    f.leader(1, ax + 14, ay + 12, 2, "x3, y3");
    f.moji(kRed, ax + 16, ay + 6, "A213");
    // Ko is global, so a return added above this line would leave later drawings at scale 1.
    drawing::Ko = keptKo;
}

}  // namespace double_link_drawing
