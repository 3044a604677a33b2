/*
 * Works out where the head pin and the arm ends lie for one arm radius, and draws the result as a
 * labelled figure. swingAt fixes the triangle of both arm ends and the pin from the shared
 * lengths, then measures the lever arms that the radius search compares with the required ratio.
 * drawSwing takes that geometry but reads Rc, Lcu, A_Swing and Kc from the shared state, so these
 * must still belong to it.
 */
#include "selection_geometry.h"

#include "cylinders/cylinder_state.h"
#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/texts.h"
#include "fw/convert.h"
#include "fw/geometry.h"
#include "fw/text.h"
#include "fw/trig.h"

namespace cylinders::selection {
namespace {

constexpr Pt kPivot{300, 100};

Pt mid(Pt a, Pt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
Pt offset(Pt p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

void line(float code, Pt a, Pt b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

// The perpendicular from A onto the line through p and C, drawn; its foot.
Pt arm(Pt p, Pt C, Pt A, float length) {
    // The foot lands on the line only if length is the true distance from A to it, which is why
    // callers pass Ra1 or Ra2.
    const float a = fw::Angle_Normal(p.x, p.y, C.x, C.y, A.x, A.y);
    drawing::Gi_Angle(1.9001f, A.x, A.y, a, length);
    return {fw::CSng(A.x + length * fw::CosD(a)), fw::CSng(A.y + length * fw::SinD(a))};
}

}  // namespace

// Lcs and Lcu must be set for the trial stroke before this is called. With A_Swing 90 and rc 100,
// P2 is (200, 100), P1 is (300, 200) and the chord c is 141.4.
Swing swingAt(float rc) {
    Swing s;
    s.A = kPivot;
    s.P2 = {s.A.x - rc, s.A.y};
    const double up = 180.0 - A_Swing;
    s.P1 = {fw::CSng(s.A.x + rc * fw::CosD(up)), fw::CSng(s.A.y + rc * fw::SinD(up))};
    const float c = fw::Dist_2P(s.P1.x, s.P1.y, s.P2.x, s.P2.y);
    const float beta = fw::FNV_S(c, Lcu, Lcs);  // at P2, between the chord and Lcu
    // The chord rises from P2 at up / 2, the base angle of the isosceles triangle A, P1, P2.
    // Taking off beta puts C below the chord. When the chord equals Lcu - Lcs, the search's
    // starting radius, the triangle is flat and beta is 0.
    const double phi = up / 2 - beta;
    s.C = {fw::CSng(s.P2.x + Lcu * fw::CosD(phi)), fw::CSng(s.P2.y + Lcu * fw::SinD(phi))};
    s.Ra1 = fw::CSng(fw::Dist_Line(s.P1.x, s.P1.y, s.C.x, s.C.y, s.A.x, s.A.y));
    s.Ra2 = fw::CSng(fw::Dist_Line(s.P2.x, s.P2.y, s.C.x, s.C.y, s.A.x, s.A.y));
    return s;
}

void drawSwing(const Swing& s) {
    const float k = drawing::Ko;
    fw::Moji_XY_M4(1.0001f, 25, 121, -11, "Dc=80 の時の画 (Scale = 1/5)");
    const Pt foot1 = arm(s.P1, s.C, s.A, s.Ra1);
    line(1.9001f, foot1, s.P1);
    const Pt foot2 = arm(s.P2, s.C, s.A, s.Ra2);
    drawing::gLeader(4.0001f, s.A.x, s.A.y, 5 * k, "(a)");
    drawing::gLeader(1.0001f, s.C.x, s.C.y, 5 * k, "(c)");
    drawing::gLeader(2.0001f, s.P1.x, s.P1.y, 10 * k, "(1)");
    drawing::gLeader(2.0001f, s.P2.x, s.P2.y, 10 * k, "(2)");
    // Starts at P2, at 180 degrees, and sweeps clockwise to P1: a swing of 90 ends straight above
    // A.
    drawing::Gc(1.9001f, s.A.x, s.A.y, Rc, 180, -A_Swing);
    line(1.9001f, s.P2, s.A);
    line(1.9001f, s.A, s.P1);
    drawing::Gi_Angle(1.0001f, s.P2.x, s.P2.y, fw::CSng(fw::Angle_2P(s.P2.x, s.P2.y, s.C.x, s.C.y)), Lcu);
    line(1.0001f, s.C, s.P1);
    drawing::Gc(1.0001f, s.C.x, s.C.y, 2, 0, 360);
    line(1.9001f, s.A, s.C);

    const Pt rcAt = offset(mid(s.P2, s.A), 3 * k, -3 * k);
    drawing::gMoji(0, rcAt.x, rcAt.y, "Rc");
    const Pt lcsAt = offset(mid(s.P1, s.C), 0, 2 * k);
    drawing::gMoji(0, lcsAt.x, lcsAt.y, "Lcs");
    const Pt lcuAt = offset(mid(s.P2, s.C), 0, 2.5f * k);
    drawing::gMoji(0, lcuAt.x, lcuAt.y, "Lcu");
    // Dividing by 2.5 rather than 2 puts the label at 0.8 of the midpoint's coordinates, before
    // the shift down.
    const Pt lccAt{(s.A.x + s.C.x) / 2.5f, (s.A.y + s.C.y) / 2.5f - 6.5f * k};
    drawing::gMoji(0, lccAt.x, lccAt.y, "Lcc");
    const Pt rmsAt = offset(mid(s.A, foot1), -1 * k, 3.5f * k);
    drawing::gMoji(0, rmsAt.x, rmsAt.y, "Rms");
    const Pt rmuAt = offset(mid(s.A, foot2), -6 * k, -1 * k);
    drawing::gMoji(0, rmuAt.x, rmuAt.y, "Rmu");
    if (Kc == 1 || Kc == 3) drawing::gLeader(4.0001f, s.C.x, s.C.y, 6 * k, "ｼﾘﾝﾀﾞ ﾋﾟﾝ");
}

}  // namespace cylinders::selection
