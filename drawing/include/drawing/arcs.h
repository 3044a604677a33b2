#pragma once

// Circles and arcs about a model centre.
namespace drawing {

// Circle or arc of radius R about (X, Y) from angle A1 sweeping A2 degrees
// (negative: clockwise; |A2| >= 360: full circle). Kind from |Typ|: units
// 1 arc, 2 joined from the chain end, 3, 4, 5 arrowheads at the start, end,
// both, 6 both turned in with a short shaft; tens 1 starts a chain, 2
// closes it; hundreds 1 a filled sector, 2 filled with a black outline.
// A negative Typ adds a centre cross. A negative R or another kind shows a
// message and ends the program. Leaves the chain end, LastX1/LastY1 (start)
// and LastX/LastY (end; heights above the base line).
void Gc(float Typ, float X, float Y, float R, float A1, float A2);

// Arc from point 1 through point 2 to point 3 with Gc, and its geometry in
// row 0 of V_: direction flag (+1 counter-clockwise), centre x and y,
// radius, the angles of the three points from the centre. Three points on
// one line (or coinciding) give their chord and a centre of (0, 0).
void Gc_3P(float Typ, float X1, float Y1, float X2, float Y2, float X3, float Y3);

}  // namespace drawing
