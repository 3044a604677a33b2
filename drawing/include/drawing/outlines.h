#pragma once
#include <cstdint>

// Part outlines from rows of the point table V_ (column 1 x, 2 y, 3 a
// radius), placed at the model point (X, Y) and turned by Ang.
namespace drawing {

// Polyline through rows iStart..iEnd. Int(|Typ|) (below 1 read as 1): 1 the
// polyline; 2 and above also its mirror image (y negated); 3 also a line
// from each point to its mirror; 4 also lines from each point to (x,
// column 3) and from its mirror to (x, -column 3). A negative Typ adds the
// axis from 1.5 page mm before the first point to 1.5 past the last.
// Column 3 of the rows is cleared.
void Draw_L(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd);

// Closed outline round the cycle of rows iStart..iEnd: a row with side flag
// (column 0) +1 or -1 is a circle passed counter-clockwise or clockwise, a
// row with flag 0 a corner rounded by its radius; neighbours are joined by
// common tangents. Writes the placed centres (columns 4-5 and 6-7), start
// angle (8), sweep (9) and end angle (10). Two rows: both flags become +1
// (a link). One row: a full circle. iEnd < iStart: a message and nothing.
void Draw_R(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd);

// Polygon through rows iStart..iEnd with every corner rounded by its own
// radius: closed for Typ > 0, the last side left open for Typ < 0. Writes
// each corner arc's centre (columns 6-7), start (8) and sweep (9), and one
// record per corner in O_ (count in O_(0, 0)). iEnd < iStart ends the
// program.
void Draw_C(float Typ, float X, float Y, float Ang, int16_t iStart, int16_t iEnd);

}  // namespace drawing
