#include "linear_motion/rod_end_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "drawing/texts.h"
#include "fw/geometry.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/tables.h"
#include "linear_motion/rod_end_catalog.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace linear_motion {

int16_t Rod_Dim_On = 0;

namespace {

void clearDimensionFlag() { Rod_Dim_On = 0; }
RESETS_ENTRY("rod end drawing", resets::Layer::Catalogs, &clearDimensionFlag);

constexpr std::array<float, 10> kSizes{3, 4, 5, 6, 8, 10, 12, 14, 16, 20};
constexpr const char* kTitle = "Sub gspherical_eye_rating";

float F(double v) { return static_cast<float>(v); }

// The measures of one rod end, model mm.
struct RodEnd {
    double R = 0;                                 // eye radius
    double s = 0;                                 // bore and thread size
    double rb = 0;                                // ball radius
    double h = 0, hb = 0;                         // half widths of the inner ring and of the eye
    double t = 0;                                 // chamfer of the eye's faces
    double L1 = 0;                                // ball centre to the end of the body or stud
    double W = 0, D1 = 0, D2 = 0, L2 = 0, I = 0;  // female body and thread depth
    double Lo = 0;                                // male stud's thread length
    // Where the eye's faces meet its outside: sqrt(R^2 - hb^2), and the
    // ball's edge at the faces: sqrt(rb^2 - hb^2).
    double eyeFace = 0, ballFace = 0;
};

RodEnd measuresOf(int k, int type) {
    const auto& female = Rod_End_NHS_T_;
    const auto& male = Rod_End_NOS_T_;
    RodEnd m;
    m.s = female(k, 0);
    m.rb = female(k, 11) / 2.0;
    m.h = female(k, 3) / 2.0;
    m.hb = female(k, 7) / 2.0;
    m.t = m.hb / 3;
    if (type == 1) {
        m.R = female(k, 2) / 2.0;
        m.W = female(k, 4);
        m.D1 = female(k, 5);
        m.D2 = female(k, 6);
        m.L1 = female(k, 8);
        m.L2 = female(k, 9);
        m.I = female(k, 10);
    } else {
        m.R = male(k, 2) / 2.0;
        m.L1 = male(k, 5);
        m.Lo = male(k, 6);
    }
    m.eyeFace = std::sqrt(std::max(0.0, m.R * m.R - m.hb * m.hb));
    m.ballFace = std::sqrt(std::max(0.0, m.rb * m.rb - m.hb * m.hb));
    return m;
}

// Row i of the point table: a point, its corner radius and side flag.
void point(int i, double x, double y, double radius = 0, float flag = 0) {
    fw::V_(i, 0) = flag;
    fw::V_(i, 1) = F(x);
    fw::V_(i, 2) = F(y);
    fw::V_(i, 3) = F(radius);
}

// A local point (x, y) turned by a and moved to (X, Y).
struct Placed {
    float x, y;
};
Placed placed(float X, float Y, double a, double x, double y) {
    return {F(X + fw::Rot_X(F(x), F(y), a)), F(Y + fw::Rot_Y(F(x), F(y), a))};
}

// Three sides and an arc: p1 to p2, the arc through p2, p3, p4, then p4 to
// p5 (and p5 back to p1 when closed) joined from the arc's end.
void sidesAndArc(float f, const std::array<Placed, 5>& p, bool closed) {
    drawing::Gi(1 + f, p[0].x, p[0].y, p[1].x, p[1].y);
    drawing::Gc_3P(1 + f, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    if (closed)
        drawing::Gi(2 + f, p[4].x, p[4].y, p[0].x, p[0].y);
    else
        drawing::Gi(2 + f, p[3].x, p[3].y, p[4].x, p[4].y);
}

void boreCircle(float f, float X, float Y, const RodEnd& m) { drawing::Gc(-(1 + f), X, Y, F(m.s / 2), 0, 360); }

// The round eye and the body of the female type along the pin, the end
// part of diameter D2 outlined once more on its own.
void femaleAlongPin(float f, float X, float Y, float Rot, const RodEnd& m) {
    const double x1 = 1.1 * m.R, xe = m.L1 - m.I;
    point(1, 0, 0, m.R, 1);
    point(2, x1, -m.D1 / 2);
    point(3, xe, -m.D1 / 2);
    point(4, xe, -m.D2 / 2);
    point(5, m.L1, -m.D2 / 2);
    point(6, m.L1, m.D2 / 2);
    point(7, xe, m.D2 / 2);
    point(8, xe, m.D1 / 2);
    point(9, x1, m.D1 / 2);
    drawing::Draw_R(f, X, Y, Rot, 1, 9);
    drawing::Draw_R(f, X, Y, Rot, 4, 7);
}

// The root lines of the male thread: from the stud's surface down to the
// root diameter 0.8 s, then to the end, with their mirror images and the
// lines across.
void threadRoots(float f, float X, float Y, float Rot, const RodEnd& m) {
    const double start = m.L1 - m.Lo;
    point(1, start - 0.3 * m.s, -m.s / 2);
    point(2, start, -0.4 * m.s);
    point(3, m.L1, -0.4 * m.s);
    drawing::Draw_L(3 + f, X, Y, Rot, 1, 3);
}

// The eye and the stud of the male type along the pin, the stud joining
// the eye with fillets of 5 mm.
void maleAlongPin(float f, float X, float Y, float Rot, const RodEnd& m) {
    const double x1 = 1.1 * m.R;
    point(1, 0, 0, m.R, 1);
    point(2, x1, -m.s / 2, 5);
    point(3, m.L1, -m.s / 2);
    point(4, m.L1, m.s / 2);
    point(5, x1, m.s / 2, 5);
    drawing::Draw_R(f, X, Y, Rot, 1, 5);
    threadRoots(f, X, Y, Rot, m);
}

// Ball centre to the end, the bore with its size, the eye radius. The
// length stands below the eye, and far enough below the body that its label
// (about 4 page mm above its line) keeps off the body's outline.
void dimensionsAlongPin(float f, float X, float Y, const RodEnd& m, double bodyHalf) {
    const double below = std::max(m.R, bodyHalf + 4.5 * drawing::Ko);
    drawing::gSunpo(1 + f, X, Y, F(X + m.L1), Y, F(Y - below), 0, "", 0);
    drawing::Gi_Angle(4 + f, X, Y, 30, F(m.s / 2));
    drawing::Gi_Angle(4 + f, X, Y, 210, F(m.s / 2));
    drawing::gMoji(f, F(X + 0.6 * m.s), F(Y + 0.2 * m.s), fw::NumText(F(m.s)));
    drawing::gLeader_R(3 + f, X, Y, F(m.R), 5, "R = ");
}

// The spherical inner ring: both halves, each with its centre lines.
void innerRing(float f, float X, float Y, float Rot, const RodEnd& m) {
    const double edge = std::sqrt(std::max(0.0, m.rb * m.rb - m.h * m.h));
    for (const double a : {static_cast<double>(Rot), Rot + 180.0}) {
        drawing::Gi_Angle(1 + f, X, Y, F(a + 90), F(m.h + drawing::Ko));
        drawing::Gi_Angle(1 + f, X, Y, F(a), F(m.rb + 2));
        const std::array<Placed, 5> p{placed(X, Y, a, m.s / 2, -m.h), placed(X, Y, a, edge, -m.h),
                                      placed(X, Y, a, m.rb, 0), placed(X, Y, a, edge, m.h),
                                      placed(X, Y, a, m.s / 2, m.h)};
        sidesAndArc(f, p, true);
    }
}

// The eye ring on the side away from the rod.
void eyeRing(float f, float X, float Y, float Rot, const RodEnd& m) {
    const std::array<Placed, 5> p{placed(X, Y, Rot, -m.ballFace, m.hb), placed(X, Y, Rot, -m.eyeFace, m.hb),
                                  placed(X, Y, Rot, -m.R, 0), placed(X, Y, Rot, -m.eyeFace, -m.hb),
                                  placed(X, Y, Rot, -m.ballFace, -m.hb)};
    sidesAndArc(f, p, false);
}

// The eye's faces on the rod side and the neck down to half width `neck`:
// rows 1..5 of the section's outline.
void neck(const RodEnd& m, double neck) {
    point(1, m.ballFace, -m.hb);
    point(2, m.eyeFace - m.t, -m.hb);
    point(3, m.eyeFace, -m.hb + m.t);
    point(4, m.eyeFace + m.t, -m.hb + m.t);
    point(5, m.eyeFace + 2 * m.t, -neck);
}

// The female body in section with its threaded hole and the drill point.
void femaleSection(float f, float X, float Y, float Rot, const RodEnd& m) {
    neck(m, m.D1 / 2);
    point(6, m.L1 - m.I, -m.D1 / 2);
    point(7, m.L1 - m.I, -m.W / 2);
    point(8, m.L1, -m.W / 2);
    point(9, m.L1, 0);
    drawing::Draw_L(2 + f, X, Y, Rot, 1, 9);

    const double bottom = m.L1 - m.L2, drill = bottom - m.s / 5, root = 0.4 * m.s;
    point(1, m.L1, m.s / 2);
    point(2, bottom, m.s / 2);
    point(3, bottom, -m.s / 2);
    point(4, m.L1, -m.s / 2);
    point(5, m.L1, root);
    point(6, drill, root);
    point(7, drill, -root);
    point(8, m.L1, -root);
    drawing::Draw_C(-f, X, Y, Rot, 1, 8);
    point(1, drill, root);
    point(2, drill - root / 1.73, 0);
    point(3, drill, -root);
    drawing::Draw_C(-f, X, Y, Rot, 1, 3);
}

void maleSection(float f, float X, float Y, float Rot, const RodEnd& m) {
    neck(m, m.s / 2);
    point(6, m.L1, -m.s / 2);
    point(7, m.L1, 0);
    drawing::Draw_L(2 + f, X, Y, Rot, 1, 7);
    threadRoots(f, X, Y, Rot, m);
}

std::string threadLabel(const RodEnd& m) { return "M" + fw::NumText(F(m.s)); }

void femaleSectionDimensions(float f, float X, float Y, const RodEnd& m) {
    const float below = F(Y - m.W / 2);
    drawing::gSunpo(1 + f, F(X + m.L1 - m.L2), F(Y - m.s / 2), F(X + m.L1), F(Y - m.s / 2), below, -1, "", 1);
    drawing::gSunpo(1 + f, X, Y, F(X + m.L1), Y, below, -2.2f, "", 0);
    drawing::gSunpo(6 + f, F(X + m.s / 2), F(Y - m.h), F(X + m.s / 2), F(Y + m.h), F(X - m.R), -1, "", 1);
    drawing::gSunpo(6 + f, F(X + m.L1), F(Y - m.W / 2), F(X + m.L1), F(Y + m.W / 2), F(X + m.L1), 1.5f, "", 1);
    drawing::gLeader_Arrow(2, F(X + m.L1 - 1.5 * m.s), F(Y + m.s / 2), F(8 * drawing::Ko), threadLabel(m));
}

void maleSectionDimensions(float f, float X, float Y, const RodEnd& m) {
    const float below = F(Y - m.hb);
    drawing::gSunpo(1 + f, F(X + m.L1 - m.Lo), F(Y - m.s / 2), F(X + m.L1), F(Y - m.s / 2), below, -1, "", 1);
    drawing::gSunpo(1 + f, X, Y, F(X + m.L1), Y, below, -2.2f, "", 0);
    drawing::gSunpo(6 + f, F(X + m.s / 2), F(Y - m.h), F(X + m.s / 2), F(Y + m.h), F(X - m.R), -1, "", 1);
    drawing::gLeader_Arrow(1, F(X + m.L1 - 2 * m.s), F(Y + m.s / 2), F(8 * drawing::Ko), threadLabel(m));
}

}  // namespace

int rodEndRow(float Size) {
    for (std::size_t k = 0; k < kSizes.size(); ++k)
        if (kSizes[k] == Size) return static_cast<int>(k) + 1;
    return 0;
}

void gspherical_eye_rating(float Typ, float X, float Y, float Rot, int16_t Type, float Size) {
    const int k = rodEndRow(Size);
    if (k == 0)
        fw::endAfterMessage("呼び径は 3,4,5,6,8,10,12,14,16,20 の何れかです   今は " + fw::NumText(Size) + "  です",
                            svc::kOkOnly, kTitle);
    const long long view = std::llround(std::floor(std::fabs(static_cast<double>(Typ))));
    if ((Type != 1 && Type != 2) || (view != 1 && view != 2)) return;
    if (!(Rod_End_NHS_T_(0, 0) >= 10 && Rod_End_NOS_T_(0, 0) >= 10)) {
        svc::services().msgBox("d_spherical_eye_rating が 連結されていない", svc::kOkOnly, kTitle);
        return;
    }
    drawing::scaleOrOne();
    const float f = drawing::typDecimals(Typ);
    const RodEnd m = measuresOf(k, Type);
    const bool female = Type == 1;
    const bool dimensions = (Rot == 0 || Rot == 360) && Rod_Dim_On == -1;

    drawing::Gi_Angle(1 + f, X, Y, Rot, F(m.L1 + 2 * drawing::Ko));
    drawing::Gi_Angle(1 + f, X, Y, Rot + 180, F(m.R + 2 * drawing::Ko));
    if (view == 1) {
        boreCircle(f, X, Y, m);
        if (female)
            femaleAlongPin(f, X, Y, Rot, m);
        else
            maleAlongPin(f, X, Y, Rot, m);
        if (dimensions) dimensionsAlongPin(f, X, Y, m, female ? std::max(m.D1, m.D2) / 2 : m.s / 2);
        return;
    }
    innerRing(f, X, Y, Rot, m);
    eyeRing(f, X, Y, Rot, m);
    if (female) {
        femaleSection(f, X, Y, Rot, m);
        if (dimensions) femaleSectionDimensions(f, X, Y, m);
    } else {
        maleSection(f, X, Y, Rot, m);
        if (dimensions) maleSectionDimensions(f, X, Y, m);
    }
}

}  // namespace linear_motion
