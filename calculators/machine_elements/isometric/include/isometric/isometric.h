#pragma once

// Isometric sketches on PubObj. Model millimetres, x and y horizontal, z up;
// the viewer looks from -x, -y and above:
//   x_iso = (x - y) cos 30,  y_iso = (x + y) / 2 + z
//   page X = Xoo + x_iso / Ko,  page Y = 184 - Yoo - y_iso / Ko
// Here Xoo and Yoo are page millimetres placing the model origin whatever
// the scale Ko (0 is read as 1 and stays 1); the kit's turn Aoo should be 0.
// Every routine keeps Xoo and Yoo, and leaves the pen width at 1.
//
// Typ: integer digits choose the variant, the fraction is the outline pen
// (kit line kind 1 plus the fraction); a negative Typ adds a centre line
// where the routine has one. A bad argument shows a message box titled
// "Sub <routine>", draws nothing and returns.
//
// Painted faces are filled polygons, so a part hides what was drawn behind
// it: draw the parts of a sketch from the back to the front.
namespace isometric {

// The two cos 30 values: boxes use the short one, arcs (and all that is
// drawn from them) the long one.
inline constexpr float kCos30Box = 0.866f;
inline constexpr float kCos30Arc = 0.8660254f;

// Box L along x, B along y, H along z. The units and tens digits of |Typ|
// name the anchor point (X, Y, Z): 0 the centre, 1..4 the bottom corners
// (1 front, 2 right, 3 back, 4 left), 6..9 the top corners above them, a
// two-digit code the midpoint of its two corners. A hundreds digit of 1 or
// more paints the top face in Col_Top, face 1-4-9-6 in Col_Left and face
// 1-2-7-6 in Col_Right (three digits red, green, blue 0..9; 0 or above 999
// white). Leaves the anchor in V_ row 0 and the corners in rows 1..4, 6..9.
void gBox(float Typ, float X, float Y, float Z, float L, float B, float H, float Col_Top, float Col_Left,
          float Col_Right);

// Round bar of diameter D and length L from (X, Y, Z). Units and tens
// digits of |Typ|: tens the axis (1 x, 2 y, 3 z), units the direction (1
// positive, 2 negative). A hundreds digit of 1 or more whitens its body.
// Leaves the centres of the start and far ends in V_ row 0 (1, 2 and 3, 4).
void gMaruBou(float Typ, float X, float Y, float Z, float D, float L);

// Arc of radius R about (X, Y, Z), counter-clockwise from A_Start to A_End
// (degrees) in the plane Int(|Typ|): 1 normal to x (0 deg towards -y, 90
// towards +z), 2 normal to y (0 towards +x, 90 towards +z), 3 horizontal (0
// towards -y, 90 towards +x). Leaves the points in V_ rows 1..n (angle,
// x, y) and in row 0 the count, the centre, the first and last points and
// the full circle's points at 0, 90, 180, 270 (columns 11..18).
void gR3D(float Typ, float X, float Y, float Z, float R, float A_Start, float A_End);

// Box L x B x H placed by Mode (corner 1..8 or edge midpoint 12, 14, 23,
// 34, 56, 58, 67, 78; corners 1..4 at the bottom as in gBox, 5..8 above
// them) with a notch Bc wide and Hc deep running right through it. The
// units and tens digits of |Typ| say where: 11 down through the height,
// width across B, depth into L from face x = min; 12 the same, width across
// L, depth into B from face y = min; 21 along x, width across H, depth into
// B from face y = min; 22 along x, width across B, depth into H from the
// top; 31 along y, width across H, depth into L from face x = min; 32 along
// y, width across L, depth into H from the top. The notch is centred on its
// width. Faces are painted in the three colours (top, x = min side, y = min
// side), as in gBox.
void gBox_Cut(float Typ, float Mode, float X, float Y, float Z, float L, float B, float H, float& Bc, float& Hc,
              float Col_Top, float Col_Left, float Col_Right);

// 360 - 2 (asin((c / 2) / r) + asin(d / r)) in degrees, r = sqrt((c/2)^2 +
// b^2), from the sixth to eighth arguments (b, c, d). Draws nothing; a
// ratio beyond 1 is held at 1, and r = 0 gives 360.
float g3D_Angle(float a1, float a2, float a3, float a4, float a5, float b, float c, float d, float a9);

// Two circles joined by their outer tangents in the plane Int(|Typ|) of
// gR3D: R1 about (X, Y, Z), R2 about the point C12 away in direction A of
// that plane. Leaves the two centres in V_ row 0 (1, 2 and 3, 4).
void gLever3D(float Typ, float X, float Y, float Z, float A, float C12, float R1, float R2);

// Foot-mounted geared motor of reducer diameter D_RED, output shaft end
// face centred at (X, Y, Z), body along Int(Typ): 1 +x, -1 -x, 2 +y, -2 -y.
void gRED(float Typ, float X, float Y, float Z, float D_RED);

}  // namespace isometric
