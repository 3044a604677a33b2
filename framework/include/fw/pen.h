#pragma once
#include "pm/colour.h"

// The pen code and the framework's line routines on PubObj, in page mm.
//
// A pen code is a single whose fraction (five decimals) reads d1..d5: red,
// green and blue 0..9 (x 255/9), the width in pixels (0 means 1) and the line
// style (0 keeps the current one). Its integer part selects a variant in
// Line_P and Box_XY; a negative code adds decorations in Box_XY,
// Circle_Ring and Circle_Arc. Every line routine sets its own pen and puts
// the default pen back afterwards. Angles are degrees counter-clockwise as
// seen on the page (page y grows downward).
namespace fw {

void Pen_Set(float code);
// Pen code of a palette index: 1 .9, 2 .07, 3 .009, 4 .099, 8 .909,
// 10 .99, 11 .555, others 0.
float Color_Pen(float index);
// Black, not bold, not underlined, width 1, solid.
void Pen_Reset();
// Colour of the current pen (gRed, gGreen, gBlue).
pm::Colour penColour();

void LineX(float code, float x1, float y, float x2);
void LineY(float code, float x, float y1, float y2);
// Polyline segment with dots at its ends: kind 11 starts a figure, 22
// closes it back to its start, 2 first joins from the last closing point.
void Line_P(float code, float x1, float y1, float x2, float y2);
// Vertical line in the page's fore colour; the pen is left alone.
void Line_V(float x, float y1, float y2);
// Ray of length L from (x, y) at angle a, and the four rays of a cross.
void Line_A(float code, float x, float y, float a, float L);
void Line_Cross(float code, float x, float y, float a, float L);
// Rectangle w x h anchored at (x, y) by the kind (x1 top left, x2 middle of
// the left side, x3 centre); kinds above 10 are filled, the outline by kind;
// a negative code adds centre lines. Only an angle of 0 draws.
void Box_XY(float code, float x, float y, float angle, float w, float h);
// Ring between radii Ri and Ro filled in the pen colour; a positive code
// outlines it in black. Ri > Ro or a negative radius ends the program.
void Circle_Ring(float code, float x, float y, float Ro, float Ri);
// Circle, or arc of `sweep` degrees from `start` (0 sweep: full circle); a
// negative code adds a centre cross.
void Circle_Arc(double code, float x, float y, float r, float start, float sweep);

}  // namespace fw
