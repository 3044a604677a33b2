#include <cstdint>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "lever_drawings/lever_drawings.h"

namespace lever_drawings {

namespace {

using fw::V_;

// V_ columns of the plate's path.
enum Col : int {
    kCorner = 0,    // 1: the outline wraps the circle; 0: a hollow corner
    kX = 1,         // centre, or the corner point of a hollow corner
    kY = 2,         //
    kR = 3,         // radius of the circle or of the corner's rounding
    kCentreX = 4,   // the circle's own centre, kept
    kCentreY = 5,   //
    kStep = 6,      // direction from this centre to the next
    kStepTilt = 7,  // how far the side leans off that line (unequal radii)
    kSide = 8,      // direction of the side from this circle to the next
    kTurn = 9,      // turn of the outline at this circle, 180 = straight
};

struct Point {
    float x = 0, y = 0;
};

// Where the side of direction `side` touches the circle of row i: the
// circles lie on the left of the outline.
Point touch(int i, double side) {
    const double a = side - 90;
    return {static_cast<float>(V_(i, kCentreX) + V_(i, kR) * fw::CosD(a)),
            static_cast<float>(V_(i, kCentreY) + V_(i, kR) * fw::SinD(a))};
}

bool debugging() { return fw::Debug_On == -1; }

// Construction marks go where the plate is placed.
struct Placed {
    float Xo, Yo, A;
    void circle(float code, float x, float y, float r) const {
        drawing::Gc(code, Xo + fw::Rot_X(x, y, A), Yo + fw::Rot_Y(x, y, A), r, 0, 360);
    }
    void line(float code, float x1, float y1, float x2, float y2) const {
        drawing::Gi(code, Xo + fw::Rot_X(x1, y1, A), Yo + fw::Rot_Y(x1, y1, A), Xo + fw::Rot_X(x2, y2, A),
                    Yo + fw::Rot_Y(x2, y2, A));
    }
};

// The hollow corner of row i: where its incoming and outgoing sides meet.
// Sides bending less than half a degree have no meeting point worth the
// name (Kouten refuses them as parallel): the outline passes straight,
// touching the circle half-way between the two touch points; true for such
// a corner, which takes no rounding. Sides folding back on each other are
// left to Kouten's message.
bool placeHollowCorner(int i, const Placed& at) {
    const double in = V_(i - 1, kSide), out = V_(i, kSide);
    const Point p1 = touch(i - 1, in), p2 = touch(i, in), p3 = touch(i, out), p4 = touch(i + 1, out);
    const bool straight = V_(i, kTurn) > 90 && fw::nearlyParallel(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
    if (straight) {
        const Point mid = touch(i, in + (V_(i, kTurn) - 180) / 2);
        V_(i, kX) = mid.x, V_(i, kY) = mid.y;
        return true;
    }
    fw::Kouten(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y);
    V_(i, kX) = fw::Xc, V_(i, kY) = fw::Yc;
    if (debugging()) {
        const float k = drawing::Ko;
        for (const Point& p : {p1, p2, p3, p4}) at.circle(-1.9001f, p.x, p.y, 0.8f * k);
        at.circle(-1.0091f, fw::Xc, fw::Yc, 0.5f * k);
    }
    return false;
}

}  // namespace

void gLever_Plate(float Typ, float Xo, float Yo, float A, int16_t n) {
    const Placed at{Xo, Yo, A};
    if (debugging())
        for (int i = 1; i <= n; ++i) at.circle(1.0901f, V_(i, kX), V_(i, kY), V_(i, kR));

    // The way back: circles n - 1 down to 1 after circle n.
    const int m = 2 * n - 1;
    for (int i = n - 1; i >= 1; --i)
        for (int c : {kX, kY, kR}) V_(n + (n - i), c) = V_(i, c);
    if (n > 1) V_(0, 0) = static_cast<float>(m);
    for (int i = 1; i <= m; ++i) V_(i, kCentreX) = V_(i, kX), V_(i, kCentreY) = V_(i, kY);

    for (int i = 1; i < m; ++i) {
        const float x = V_(i, kX), y = V_(i, kY), xn = V_(i + 1, kX), yn = V_(i + 1, kY);
        const float C = fw::Dist_2P(x, y, xn, yn);
        V_(i, kStep) = static_cast<float>(fw::Angle_2P(x, y, xn, yn));
        V_(i, kStepTilt) = static_cast<float>(fw::AsnD((V_(i + 1, kR) - V_(i, kR)) / C));
        V_(i, kSide) = V_(i, kStep) - V_(i, kStepTilt);
    }
    for (int i = 2; i <= m; ++i) {
        if (debugging()) at.line(1.0901f, V_(i - 1, kX), V_(i - 1, kY), V_(i, kX), V_(i, kY));
        if (i == m) break;  // the last row has no side of its own
        float turn = V_(i, kSide) - 180 - V_(i - 1, kSide);
        for (int k = 0; k < 2 && turn < 0; ++k) turn += 360;
        V_(i, kTurn) = turn;
    }
    for (int i = 1; i <= m; ++i) V_(i, kCorner) = (i == 1 || i == n || i == m || V_(i, kTurn) > 180) ? 1.0f : 0.0f;
    // Radii go to 0 only once every corner has found its touch points.
    std::vector<int> straight;
    for (int i = 2; i < m; ++i)
        if (V_(i, kCorner) == 0 && placeHollowCorner(i, at)) straight.push_back(i);
    for (int i : straight) V_(i, kR) = 0;

    // Draw_R closes the outline from the last row drawn back to row 1 (the
    // path's last row is circle 1 again); one circle alone is a disc.
    drawing::Draw_R(Typ, Xo, Yo, A, 1, static_cast<int16_t>(n == 1 ? 1 : m - 1));
}

}  // namespace lever_drawings
