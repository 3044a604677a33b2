#pragma once
#include <string>

// The axial section of one tapered roller bearing of the catalog, drawn
// with the drawing kit at the kit's scale Ko.
namespace tapered {

// Draws the bearing of the designation (compared trimmed, case and all,
// with the catalog's) with its inner ring back face at the model point
// (x, y), the axis along `angle` degrees (0: the outer ring to the right,
// 180: to the left): both rings, one roller each side of the axis in blue,
// the roller centre line and the line of action through the load centre.
// `pen` holds the colour, width and dash decimals of the rings' line-type
// code. An empty catalog, an empty designation or one not in the catalog
// gets its message and nothing is drawn.
//
// Leaves in V_: row 0 columns 1-3 T, B, C; rows 11-29 the outline of the
// half drawn last (the local frame, x along the axis from the inner ring
// back face, column 2 the distance from the axis); and, in model
// coordinates on that side of the axis, row 1 the placement point, 2 the
// load centre, 6 the bore corner at the inner ring back face, 7 the outside
// corner at the outer ring back face, 8 the bore corner at the inner ring
// front face, 9 the outside corner at the outer ring front face.
void g_Bea_T(float pen, float x, float y, float angle, const std::string& designation);

// The catalog row of a designation compared as g_Bea_T does, 0 when none.
int bearingRowOf(const std::string& designation);

}  // namespace tapered
