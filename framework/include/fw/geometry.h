#pragma once
#include <cstdint>

#include "fw/number_text.h"
#include "fw/table.h"

// Plane geometry: directions and lengths of segments, distances from a line,
// triangles from their sides, intersections and turns about the origin.
// Angles are degrees from +x toward +y of whatever system the arguments are
// in (model y up or page y down alike). Results that do not fit a return
// value go to the globals below.
namespace fw {

extern float Xc, Yc;         // the last intersection of Kouten
extern float X_Pub;          // shared scratch x (Y_Pub lives with the framework state)
extern Table1<float> X_Rot;  // points turned by Change_XY_A, 0..1000
extern Table1<float> Y_Rot;
extern float Res_2;  // acceleration of the last Speed_3P

// The globals above back to zero (tests).
void resetGeometry();

// Whether the program runs the older copy of the geometry and drawing
// routines (its variant's olderDrawingCopy).
bool olderDrawingCopy();

// Direction from P1 to P2, 0 <= a < 360; coincident points give 0.
double Angle_2P(double x1, double y1, double x2, double y2);
double Angle_2P_D(double x1, double y1, double x2, double y2);
// Angle at P1 from the direction P1->P2 to the direction P1->P, 0..360.
float Angle_3P(float xp, float yp, float x1, float y1, float x2, float y2);
// Direction of (x, y); on the y axis -90, 90 or 0 (note: -90, not 270).
float Angle_XY(float x, float y);
// Direction of the normal of P1P2 on the side away from P3 (-90..450).
float Angle_Normal(float x1, float y1, float x2, float y2, float x3, float y3);

float Dist_2P(float x1, float y1, float x2, float y2);
// Distance of P3 from the line P1P2; with P1 = P2 the distance from that point.
double Dist_Line(float x1, float y1, float x2, float y2, float x3, float y3);
// Signed: positive on the side of increasing direction angle.
float Dist_Line_S(float x1, float y1, float x2, float y2, float x3, float y3);

// Angle opposite side C of the triangle A, B, C in degrees. C outside
// |A - B| .. A + B (by more than 0.001 %) ends the program.
double FNV(double A, double B, double C);
// The same tolerant of degenerate triangles: 0 below |A - B|, 180 above
// A + B; a side not above 0 ends the program.
float FNV_S(float A, float B, float C);
// Height of the triangle over side C.
double FNR(AnyNumber A, AnyNumber B, AnyNumber C);
// Third side from two sides and the included angle.
double Side_C(double a, double b, double angle);

// y at x on the straight line through (x1, y1) and (x2, y2), extrapolated
// beyond them too; slope and result in single precision. With x1 = x2 the
// line has no y at x: y1 is returned.
float Siki_Line2P(float x1, float y1, float x2, float y2, float x);

// Slope to V_(0, 1), intercept to V_(0, 2); a vertical line only shows a
// message and leaves them.
void Chokusen(float x1, float y1, float x2, float y2);
// Intersection of the lines P1P2 and P3P4 to V_(0, 1), V_(0, 2), Xc, Yc,
// X_Pub, Y_Pub. Lines within half a degree of parallel (either way round),
// or with no finite intersection: a message and the end of the program.
void Kouten(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// Whether the directions of P1P2 and P3P4 lie within half a degree of each
// other, either way round: the lines Kouten refuses as parallel. Callers
// that can go round a parallel pair ask this first.
bool nearlyParallel(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);

// (x, y) turned about the origin by a degrees.
float Rot_X(float x, float y, double a);
float Rot_Y(float x, float y, double a);
void Rot_XY(float& x, float& y, float a);
// Components of (x, y) along and across an axis turned by c degrees.
float Axis_X(float x, float y, float c);
float Axis_Y(float x, float y, float c);

// Start angle of the arc of a boss of radius R standing H above the middle
// of a base B wide (the tangent from the base end), and its sweep. H or B
// not above 0: a message, sweep unchanged and 0 returned.
float A_Start_Bra(float H, float B, float R, float& sweep);

// Turns V_(i, 1), V_(i, 2) for i = Imin..Imax into X_Rot(i), Y_Rot(i).
// Imin > Imax ends the program. The older copy turns the rows in place and
// only shows its message for Imin >= Imax.
void Change_XY_A(int16_t Imin, int16_t Imax, float a);

// Mean speed over P1 -> P2 -> P3 with time step dt (3 significant
// digits); the acceleration goes to Res_2. A zero dt ends the program.
float Speed_3P(float x1, float y1, float x2, float y2, float x3, float y3, float dt);
// Speed_3P over rows ista..iend of E_ (points in columns 1..6) into
// columns 7 (speed) and 8 (acceleration).
void Speed_Tbl(float ista, float iend, float dt);

}  // namespace fw
