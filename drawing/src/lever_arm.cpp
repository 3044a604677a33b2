/*
 * Draws one side of a two-armed lever as three chained arcs: round pin 1, then round the hub or
 * through a fillet between the arms, then round pin 2. The tangents shared by hub and pins are
 * found first, and the angles where they touch decide which middle arc applies. The side drawn is
 * the one met when turning counter-clockwise from arm 1 to arm 2, so swapping the pins gives the
 * other. If the arms cannot be told apart, Lever_NG is set and no outline is drawn.
 */
#include "drawing/lever_arm.h"

#include <cmath>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "drawing/page_mapping.h"
#include "fw/convert.h"
#include "fw/geometry.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/trig.h"
#include "resets/registry.h"

namespace drawing {

int16_t Lever_NG = 0;

namespace {
// Part of the kit state that resetKit brings back.
RESETS_ENTRY("drawing kit", resets::Layer::Kit, &resetKit);
}  // namespace

namespace {

struct Pt {
    double x = 0, y = 0;
};

double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
double direction(Pt from, Pt to) { return fw::Angle_2P(from.x, from.y, to.x, to.y); }
Pt polar(Pt c, double r, double deg) { return {c.x + r * fw::CosD(deg), c.y + r * fw::SinD(deg)}; }
double plusTurn(double a) { return a < 0 ? a + 360 : a; }
double intoTurn(double a) {
    if (a < 0) return a + 360;
    if (a > 360) return a - 360;
    return a;
}

void line(float code, Pt a, Pt b) { Gi(code, fw::CSng(a.x), fw::CSng(a.y), fw::CSng(b.x), fw::CSng(b.y)); }
void arc(float code, Pt c, double r, double start, double sweep) { Gc(code, fw::CSng(c.x), fw::CSng(c.y), fw::CSng(r), fw::CSng(start), fw::CSng(sweep)); }

// Arms closer than this (degrees, either way round 0) point the same way.
constexpr double kSameWay = 0.1;

}  // namespace

void gLever_Arm(float Typ, float Xo, float Yo, float Ro, float X1, float Y1, float R1, float X2, float Y2, float R2) {
    Lever_NG = 0;
    scaleOrOne();
    const float o = fw::Frac_Part(std::fabs(Typ));
    const Pt hub{Xo, Yo}, pin1{X1, Y1}, pin2{X2, Y2};
    const double D1 = dist(hub, pin1), D2 = dist(hub, pin2), D12 = dist(pin1, pin2);
    // A smaller pin circle would lie wholly inside the hub circle and share no tangent with it;
    // raising the radius keeps the arccosine's argument at 1 or below.
    const double r = R1 < Ro - D1 ? Ro - D1 : R1;
    const double t = R2 < Ro - D2 ? Ro - D2 : R2;
    const float u = fw::CSng(direction(hub, pin1)), v = fw::CSng(direction(hub, pin2));
    const double apart = std::fabs(double(u) - v);
    // A pin on the hub centre has no arm direction at all.
    if (apart < kSameWay || apart > 360 - kSameWay || D1 == 0 || D2 == 0) {
        Lever_NG = 1;
        fw::Y_Pub = 55;
        fw::Print_1(55, "Abs(Aoo1)", std::fabs(u));
        fw::Y_Pub = 60;
        fw::Print_1(60, "Abs(Aoo2)", std::fabs(v));
        return;
    }
    // A common tangent touches both circles at the same angle. With Ro 20, r 10 and D1 50 that is
    // arccos 0.2, about 78.5 degrees off the arm.
    const double a1 = fw::AcsD((Ro - r) / D1), a2 = fw::AcsD((Ro - t) / D2);
    const double w = intoTurn(u + a1), A = intoTurn(v - a2);
    const Pt B = polar(pin1, r, w), Fh = polar(hub, Ro, w), D = polar(pin2, t, A), H = polar(hub, Ro, A);
    double I = plusTurn(w - u), K = plusTurn(v - A);
    double L = fw::Pround(A - w, 5);
    if (w - 180 - A > 0) L = 360 - w + A;
    // Equals 360 - a1 - a2, the hub arc left if arm 2 stood a full turn past arm 1. Equal radii
    // with arms at 0 and 60 degrees give w 90, A 330 and L 240, above the limit of 180, so a
    // fillet is used.
    const double limit = fw::AsnD((Ro - r) / D1) + fw::AsnD((Ro - t) / D2) + 180;

    int kase = 1;
    const double O = Ro / 2.0;
    Pt M, U, S;
    double P = 0, Q = 0;
    if (!(L > 0 && L < limit)) {
        const double gamma = fw::FNV_S(Ro, Ro, fw::CSng(dist(Fh, H)));
        const double Z = w < A - 180 ? A + (w + 360 - A) / 2 : A + (w - A) / 2;
        const double cosHalf = fw::CosD(gamma / 2);
        // Tangents meeting opposite each other leave no corner to fill.
        if (cosHalf > 1e-9) {
            // M lies on the bisector, O beyond both tangents: gamma 120, Ro 20 and O 10 put it 30
            // / 0.5 = 60 from the hub.
            M = polar(hub, (Ro + O) / cosHalf, Z);
            P = plusTurn(w - 180);
            Q = plusTurn(A - 180);
            U = polar(M, O, P);
            S = polar(M, O, Q);
            const double s1 = dist(B, Fh), s = dist(Fh, U), s2 = dist(D, H);
            // The fillet needs a length s on both straight sides. If arm 2's side is too short it
            // rests on pin 2's circle (3), if arm 1's is, on pin 1's (4), and if both are, on both
            // circles (5). At equal lengths several tests hold and the last one wins.
            kase = 2;
            if (s1 >= s && s2 >= s) kase = 2;
            if (s1 >= s && s >= s2) kase = 3;
            if (s1 <= s && s <= s2) kase = 4;
            if (s >= s2 && s1 <= s) kase = 5;
            const double W1 = r + O, W2 = t + O;
            if (kase == 3) {
                const double h = fw::FNR(dist(pin2, B), dist(pin2, Fh), dist(B, Fh));
                const double Z3 = direction(Fh, B) + fw::AsnD((O - h) / W2);
                M = polar(pin2, W2, Z3);
                K = plusTurn(v - Z3);
                Q = Z3 + 180;
            } else if (kase == 4) {
                const double h = fw::FNR(dist(pin1, D), dist(pin1, H), dist(D, H));
                const double Z4 = direction(H, D) - fw::AsnD((O - h) / W1);
                M = polar(pin1, W1, Z4);
                I = plusTurn(Z4 - u);
                P = Z4 + 180;
            } else if (kase == 5) {
                // M is the corner of a triangle with sides W1 and W2 on the line between the pins,
                // taken on the clockwise side of that line.
                const double Z5 = direction(pin1, pin2) - fw::FNV_S(fw::CSng(D12), fw::CSng(W1), fw::CSng(W2));
                M = polar(pin1, W1, Z5);
                const double c = direction(pin2, M);
                I = plusTurn(Z5 - u);
                K = plusTurn(v - c);
                P = Z5 + 180;
                Q = c + 180;
            }
        }
    }

    if (fw::Debug_On != 0) {
        line(1.9001f, hub, pin1);
        line(2.9001f, B, Fh);
        line(2.9001f, hub, pin2);
        line(2.9001f, D, H);
        line(2.9001f, H, hub);
        arc(1.09018f, hub, Ro, 0, 360);
        arc(1.09018f, pin1, r, 0, 360);
        arc(1.09018f, pin2, t, 0, 360);
        if (kase != 1) {
            line(1.0091f, hub, M);
            line(2.0091f, M, U);
            line(1.0091f, M, S);
            arc(1.0091f, M, O, 0, 360);
        }
    }

    arc(o + 1, pin1, r, u, std::fabs(I));
    if (kase == 1) {
        arc(o + 2, hub, Ro, w, plusTurn(A - w));
    } else {
        double sweep = Q - P;
        // The fillet bends against the other arcs, so its sweep is negative: P 270 and Q 150 give
        // -120, and P 30 with Q 270 wraps to -120 as well.
        if (P < Q - 180) sweep = -(360 - Q + P);
        if (sweep < -360) sweep += 360;
        arc(o + 2, M, O, P, sweep);
    }
    K = plusTurn(K);
    arc(o + 2, pin2, t, v - K, K);
}

}  // namespace drawing
