#pragma once
#include <string>
#include <vector>

// What the isometric routines share: the projection, the hand-over of
// projected points to the kit's Gi, face fills and the routine scope.
namespace isometric::detail {

struct Point3 {
    double x = 0, y = 0, z = 0;
};
// A projected point without the page offset.
struct IsoPoint {
    double x = 0, y = 0;
};

// The projection with the given cos 30 (the box or the arc constant).
IsoPoint project(const Point3& p, double cos30);
// The same point in the form Gi expects with the caller's Xoo, Yoo and Ko:
// Gi divides the offsets by Ko, here they are page millimetres.
IsoPoint forGi(IsoPoint p);

// The integer part of |Typ|. A Typ no code can be (not a number, or 10^9
// and more) reads as 10^9, which every routine refuses.
long long typWhole(float Typ);

// One routine's scope: reads a zero Ko as 1 on entry; puts Xoo and Yoo back
// and the pen width to 1 on leaving.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    float xoo_, yoo_;
};

// A segment in the pen Typ (kit line kind 1 plus its fraction).
void segment(float Typ, IsoPoint a, IsoPoint b);
// Face code (red, green, blue digits) in the colour a kit line of that code
// has; 0 and codes above 999 are white.
float faceCode(float code);
// A face filled in a face code, or white.
void fillFace(const std::vector<IsoPoint>& corners, float code);
void fillWhite(const std::vector<IsoPoint>& corners);
// The outline pen of a Typ: line kind 1 with its decimals; arcs take the
// decimals rounded to four places (no dash style).
float outlinePen(float Typ);
float arcPen(float Typ);

// The message box of a refused argument, OK only.
void refuse(const std::string& text, const std::string& title);

}  // namespace isometric::detail
