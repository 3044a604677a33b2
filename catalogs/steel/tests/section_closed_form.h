#pragma once
#include <vector>

// Section properties in closed form, independent of the catalog's own
// computation: a polygon (shoelace sums) from which the spandrel of every
// rounded corner is taken away (convex corner) or added (concave corner),
// a spandrel being the kite between the corner, its two tangent points and
// the arc's centre, less the circular sector. Lengths in mm.
namespace closed_form {

struct Point {
    double x, y;
};

struct Corner {
    Point p;
    double radius;  // 0: sharp
};

// Area and centroidal second moments.
struct Section {
    double A = 0;
    double xc = 0, yc = 0;
    double Ixx = 0;  // about the horizontal axis through the centroid
    double Iyy = 0;  // about the vertical axis
    double Ixy = 0;
    double Imin() const;  // about the minor principal axis
};

// Corners of a closed outline, counterclockwise.
Section roundedPolygon(const std::vector<Corner>& corners);
// `outer` less `inner` (a hollow section).
Section difference(const std::vector<Corner>& outer, const std::vector<Corner>& inner);

// The catalog's shapes. Angle: legs along +x and +y from the heel at the
// origin. Channel: back of the web on x = 0, flanges tapering at 5 degrees
// inside (t2 at the middle of their free length). H-section, light-gauge
// channel, box: symmetric about the x axis.
Section angle(double H, double T, double r1, double r2);
Section channel(double H, double B, double t1, double t2, double r1, double r2);
Section hSection(double H, double B, double t1, double t2, double r);
Section lightChannel(double H, double B, double T);  // bends Ro = 2T, Ri = T
Section box(double H, double B, double T);           // corners Ro = 2T, Ri = T

// Flange thickness of a channel at x from the back of its web (x = B: the
// toe).
double channelFlangeThickness(double B, double t1, double t2, double x);

}  // namespace closed_form
