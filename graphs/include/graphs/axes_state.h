#pragma once
#include <cstdint>

// How data values map to page millimetres, as the last axes routine left
// it. Every curve, marker and read-out places its points through these
// values; nothing but the next axes routine replaces them.
//   linear X:  x = Gx0 + Gkx * X        linear Y:  y = Gy0 + Gky * Y
//   log X:     x = Gx0 + GkLx * (log10 X - GLx0)
//   log Y:     y = Gy0 + GkLy * (log10 Y - GLy0)
namespace graphs {

extern float Gx0, Gy0;          // page place of the X and Y origins (log axes: their low ends)
extern float Gkx, Gky;          // linear scales, mm per unit (Gky negative)
extern float GkLx, GLx0;        // log X: mm per decade, log10 of the low end
extern float GkLy, GLy0;        // log Y: mm per decade (negative), log10 of the low end
extern float Gx1, Gy1;          // right and top end of the axes of a log graph
extern float Grid_Left;         // plot area of the last linear graph (the read-out's
extern float Grid_Bottom;       // lines end there)
extern float Waku_X1, Waku_X2;  // frame: left and right page x
extern float Waku_Y1, Waku_Y2;  // frame: bottom and top page y

// A rectangle on the page, mm, page y downward (top < bottom).
struct PlotArea {
    double left, right, top, bottom;
    // Whether (x, y) lies inside, the area widened by `margin` mm a side.
    bool holds(double x, double y, double margin = 0) const {
        return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
    }
    bool empty() const { return !(right > left && bottom > top); }
};
// The grid of the last axes routine, every grid line included: the
// curves are clipped to it, so none runs over the tick labels, the titles
// or the frame. Empty until an axes routine has run.
extern PlotArea Grid_Area;
// 1 while a full-page routine runs: the axes routine then draws the frame.
extern int16_t Grid_Waku;

// Everything above back to 0 (tests).
void resetGraphState();

}  // namespace graphs
