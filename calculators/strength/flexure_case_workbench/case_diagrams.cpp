// The four diagrams of a textbook case along an 80 mm axis: deflection with
// the loads, supports and reactions, shear force, bending moment and slope.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "case_window.h"
#include "drawing/kit.h"
#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/pens.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

using drawing::Gi;

constexpr float kCurve = fw::pens::kRed, kChained = fw::pens::code(2, 9, 0, 0), kThin = fw::pens::kBlack, kHatch = fw::pens::code(1, 9, 0, 9);

// Horizontal scale, mm of axis per mm of beam.
float kx() { return caseState.in.L > 0 ? static_cast<float>(kAxisLength / caseState.in.L) : 0.0f; }
// Vertical scale that draws `peak` 7 mm from the axis (0 for no peak).
float scaleFor(double peak) { return peak != 0 ? static_cast<float>(std::fabs(7 / peak)) : 0.0f; }

// Diagram position of table row n; row 11, mid-span, lands at 40.
float X(int n) { return kx() * fw::R_(n, 1); }

void axis() { Gi(kThin, 0, 0, kAxisLength, 0); }

// The curve through the table's column `col`, scaled, raised by `lift`.
void tableCurve(int col, float scale, float lift = 0, float code = kCurve) {
    // Row n is joined to row n + 1, so the loop stops one row short of the end; with fewer than
    // two rows nothing is drawn.
    for (int n = 1; n < fw::Ri_MAX; ++n)
        Gi(code, X(n), scale * fw::R_(n, col) + lift, X(n + 1), scale * fw::R_(n + 1, col) + lift);
}

// ---- deflection diagram ----

struct Segment {
    float x1, y1, x2, y2;
};

// An outline of segments whose jumps are vertical: each segment after the
// first is joined to the end of the one before, and both ends stand on the
// axis.
void outline(const std::vector<Segment>& segments) {
    // Case 5 has no shear and passes an empty list, on which front() and back() must not be
    // called.
    if (segments.empty()) return;
    Gi(kCurve, segments.front().x1, 0, segments.front().x1, segments.front().y1);
    Gi(kCurve, segments.front().x1, segments.front().y1, segments.front().x2, segments.front().y2);
    // No separate line is drawn for a jump: the kChained pen makes the join to the previous end,
    // so the segments must come in order from left to right and no other line may be drawn between
    // them.
    for (std::size_t k = 1; k < segments.size(); ++k)
        Gi(kChained, segments[k].x1, segments[k].y1, segments[k].x2, segments[k].y2);
    Gi(kCurve, segments.back().x2, segments.back().y2, segments.back().x2, 0);
}

void loadArrow(float x, float tip) { drawing::gArrow_Bold(2.9091f, x, tip, 270, 6); }

// The pen code selects the sense of the arc. `reversed` swaps the two, so a negative moment with
// it set gets the same mark as a positive one without it; a moment of 0 counts as not positive.
void momentMark(float x, float y, double moment, bool reversed = false) {
    drawing::gCenter(0.901f, x, y, 0, 5.5f);
    const bool positive = moment > 0;
    drawing::Gc(positive != reversed ? 4.9091f : 3.9091f, x, y, 5, 45, 90);
}

// Hatching of a distributed load: a line `height` above the curve over
// table rows first..last and a vertical at every point from `from` up.
void hatch(int first, int last, float ky, float from, float height) {
    // The top line has one piece fewer than there are verticals, so it ends at row `last`. The
    // verticals stop at 2.7 whatever `height` is, just short of a line at 3.
    for (int n = first; n <= last; ++n) {
        const float y = ky * fw::R_(n, 4);
        if (n < last) Gi(kHatch, X(n), y + height, X(n + 1), ky * fw::R_(n + 1, 4) + height);
        Gi(kHatch, X(n), y + from, X(n), y + 2.7f);
    }
}

// Moves a load edge to the first table point at or to the right of x: with L = 2000 the points are
// 100 apart, and x = 250 gives row 4, at 300. An x beyond the last point gives the last row.
int firstRowFrom(double x) {
    for (int n = 1; n <= fw::Ri_MAX; ++n)
        if (fw::R_(n, 1) >= x) return n;
    return fw::Ri_MAX;
}

void drawLoads(float ky) {
    const CaseInput& in = caseState.in;
    const int t = typ();
    // Evaluates the formula at the exact position, because a load may lie between two table
    // points.
    auto onCurve = [&](double x) { return static_cast<float>(ky * caseAt(t, in, x).y); };
    const float y0 = ky * fw::R_(1, 4);
    switch (t) {
        case 1:
        case 8: loadArrow(0, y0); break;
        case 9:
            loadArrow(0, y0);
            loadArrow(kAxisLength, ky * fw::R_(fw::Ri_MAX, 4));
            break;
        case 2:
            // The arrow tip follows the end deflection W*L2^3 / (3*E*Ix) of a cantilever of length
            // L2, negated because y is positive upward, and stands 0.1 mm clear of the curve.
            loadArrow(kx() * in.L1, static_cast<float>(-ky * in.W * std::pow(in.L2, 3) / (3 * in.EI()) + 0.1));
            break;
        case 6:
        case 17: loadArrow(40, onCurve(in.L / 2)); break;
        case 7:
        case 18:
        case 21:
        case 22: loadArrow(kx() * in.L1, onCurve(in.L1)); break;
        case 3:
        case 10:
        case 12:
        case 19:
        case 23:
            // Closes the load figure at the left end: this line starts on the curve and reaches
            // the top line, while the verticals of hatch begin 0.3 above the curve and stop short
            // of the top.
            Gi(kHatch, 0, y0, 0, y0 + 3);
            hatch(1, fw::Ri_MAX, ky, 0.3f, 3);
            break;
        case 11: hatch(firstRowFrom(in.L1), firstRowFrom(in.L1 + in.L3), ky, 0.1f, 3); break;
        case 4:
        case 13:
            for (int n = 1; n <= fw::Ri_MAX; ++n) {
                // The load height is not fitted to a peak but is column 7 divided by 100, so an
                // ordinate of 500 stands 5 mm above the curve.
                const float y = ky * fw::R_(n, 4), h = fw::R_(n, 7) / 100;
                if (n < fw::Ri_MAX) Gi(kHatch, X(n), y + h, X(n + 1), ky * fw::R_(n + 1, 4) + fw::R_(n + 1, 7) / 100);
                Gi(kHatch, X(n), y, X(n), y + h);
            }
            break;
        case 5:
        case 14:
        case 24: momentMark(0, y0, in.Mo); break;
        case 15:
        case 20: momentMark(kx() * in.L1, onCurve(in.L1), in.Mo); break;
        case 16:
            // The moments stand at opposite ends, so the right one is marked with the sense
            // reversed: M1 and M2 of equal sign get opposite arcs.
            momentMark(0, 0, in.M1);
            momentMark(kAxisLength, 0, in.M2, true);
            break;
        default: break;
    }
}

// Cases 1 to 5 and 21 to 24 are fixed at the right end only, 17 to 20 at both ends; cases 6 to 16
// get no mark here.
void drawSupports() {
    const int t = typ();
    if (t <= 5 || (t >= 17 && t <= 24)) {
        drawing::Gs(52.0961f, kAxisLength, 0, 0, 2.5f, 10, 0);
        Gi(kCurve, kAxisLength, 0, kAxisLength + 2.5f, 0);
    }
    if (t >= 17 && t <= 20) {
        drawing::Gs(52.0961f, 0, 0, 180, 2.5f, 10, 0);
        Gi(kCurve, 0, 0, -2.5f, 0);
    }
}

void reaction(float x, float labelX, float labelY, const std::string& label) {
    drawing::gArrow(0.0002f, x, -1, 90, 7);
    drawing::gMoji(0.0001f, labelX, labelY, label);
}

void drawReactions() {
    const CaseWindowState& s = caseState;
    const std::string r1 = "R1=" + fw::NumTextSigned(s.R1), r2 = "R2=" + fw::NumTextSigned(s.R2);
    const float a = kx() * static_cast<float>(s.in.L1);
    switch (typ()) {
        // R2 is drawn downward, its length in proportion to the 7 mm of R1: for R1 = 150 and R2 =
        // -50 it is 2.33 mm. Its label therefore goes above the axis.
        case 8: {
            reaction(a, a + 3, -6, r1);
            const float length = s.R1 != 0 ? 7 * std::fabs(s.R2 / s.R1) : 0;
            drawing::gArrow(0.0002f, kAxisLength, -1 - length, 270, length);
            drawing::gMoji(0.0001f, 65, 4, r2);
            break;
        }
        // The supports stand L1 in from each end, so the second position mirrors the first.
        case 9:
        case 12:
            reaction(a, a - 2, -18, r1);
            reaction(kAxisLength - a, kAxisLength - a - 6, -18, r2);
            break;
        default:
            // A reaction of 0 gets neither arrow nor label.
            if (s.R1 != 0) reaction(0, -2, -18, r1);
            if (s.R2 != 0) reaction(kAxisLength, 68, -18, r2);
            break;
    }
}

void drawDeflection() {
    const CaseWindowState& s = caseState;
    // Sets the left origin for all four diagrams; the other three change only Yoo and so must be
    // drawn after this one.
    drawing::Xoo = kDiagramLeft;
    drawing::Yoo = kDeflectionBase;
    fw::Moji_XY_M4(0, 113, 101, 10, "δ");
    // The peak is drawn 5.6 mm from the axis instead of 7. When dmax is 0 after rounding, the
    // curve lies on the axis.
    const float ky = s.dmax != 0 ? 0.8f * std::fabs(7 / s.dmax) : 0.0f;
    axis();
    // An end of the length dimension is raised only where the beam end deflects upward; a downward
    // deflection leaves it on the axis.
    const float a = std::max(0.0f, ky * fw::R_(1, 4)), b = std::max(0.0f, ky * fw::R_(fw::Ri_MAX, 4));
    drawing::gSunpo(kThin, 0, a, kAxisLength, b, 0, -2.2f, "L =" + fw::NumTextSigned(static_cast<float>(s.in.L)), -1);
    if (pm::Control* x = Form2.find("txtX"); x && !x->text().empty()) {
        const float X = static_cast<float>(fw::Val(x->text()));
        drawing::gSunpo(3.0901f, 0, 0, kx() * X, 0, 0, 1.5f, fw::NumTextSigned(X), -1);
    }
    tableCurve(4, ky);
    drawSupports();
    drawLoads(ky);
    drawReactions();
}

// ---- shear, moment and slope ----

std::vector<Segment> tableSegments(int col, float scale) {
    std::vector<Segment> segments;
    for (int n = 1; n < fw::Ri_MAX; ++n)
        segments.push_back({X(n), scale * fw::R_(n, col), X(n + 1), scale * fw::R_(n + 1, col)});
    return segments;
}

void drawShear() {
    const CaseWindowState& s = caseState;
    const CaseInput& in = s.in;
    drawing::Yoo = kShearBase;
    fw::Moji_XY_M4(0, 114, 131, 10, "F");
    const float kF = scaleFor(s.Fmax);
    axis();
    const float a = kx() * static_cast<float>(in.L1), e = kAxisLength;
    // kF is never negative, so `full` is 7 mm with the sign of Fmax. Fa and Fb share the scale and
    // keep their proportion to it.
    const float full = kF * s.Fmax, Fa = kF * s.Fa, Fb = kF * s.Fb;
    const float first = kF * fw::R_(1, 2), last = kF * fw::R_(fw::Ri_MAX, 2);
    std::vector<Segment> o;
    switch (typ()) {
        case 1: o = {{0, 7, e, 7}}; break;
        case 2: o = {{a, 7, e, 7}}; break;
        case 3:
        case 4:
        case 13: o = tableSegments(2, kF); break;
        case 6: o = {{0, -7, 40, -7}, {40, 7, e, 7}}; break;
        case 7: o = {{0, -7, a, -7}, {a, 7, e, 7}}; break;
        case 8: {
            // Beyond the support the shear is the support moment W*L1 spread over L2: W = 100, L1
            // = 500 and L2 = 1000 give 50 kgf.
            const float right = static_cast<float>(kF * in.W * in.L1 / in.L2);
            o = {{0, -7, a, -7}, {a, right, e, right}};
            break;
        }
        // The shear is 0 between the supports at L1 and L1 + L2, so only the two overhangs show a
        // value.
        case 9: {
            const float b = kx() * static_cast<float>(in.L1 + in.L2);
            o = {{0, 7, a, 7}, {a, 0, b, 0}, {b, -7, e, -7}};
            break;
        }
        case 10: o = {{0, -7, e, 7}}; break;
        // Shear is constant outside the load and linear under it, so the end rows of the table
        // give all heights, and the corners fall at the exact load edges even between table
        // points.
        case 11: {
            const float b = kx() * static_cast<float>(in.L1 + in.L3);
            o = {{0, first, a, first}, {a, first, b, last}, {b, last, e, last}};
            break;
        }
        // At each support the shear jumps by Fa + Fb: from Fa to -Fb at the left one and from Fb
        // to -Fa at the right one.
        case 12: {
            const float b = kx() * static_cast<float>(in.L1 + in.L2);
            o = {{0, 0, a, Fa}, {a, -Fb, b, Fb}, {b, -Fa, e, 0}};
            break;
        }
        case 14:
        case 15:
        case 16:
        case 20:
        case 24: o = {{0, full, e, full}}; break;
        case 17: o = {{0, -full, 40, -full}, {40, full, e, full}}; break;
        case 18:
        case 21:
        case 22: o = {{0, Fa, a, Fa}, {a, Fb, e, Fb}}; break;
        case 19: o = {{0, -full, e, full}}; break;
        case 23: o = {{0, Fa, e, Fb}}; break;
        default: break;  // case 5: no shear
    }
    outline(o);
}

void drawMoment() {
    const CaseWindowState& s = caseState;
    drawing::Yoo = kMomentBase;
    fw::Moji_XY_M4(0, 114, 151, 10, "M");
    const float kM = scaleFor(s.Mmax);
    axis();
    const float M0 = kM * fw::R_(1, 3), ML = kM * fw::R_(fw::Ri_MAX, 3);
    Gi(kCurve, 0, 0, 0, M0);
    const int t = typ();
    if (t == 15 || t == 20) {
        // The moment jumps by the load at L1.
        const auto [left, right] = momentsAtLoad(t, s.in);
        const float a = kx() * static_cast<float>(s.in.L1);
        // momentsAtLoad answers in kgf*mm, while kM is fitted to Mmax in kgf*m, hence the
        // division. The moment is linear on each side of the load, so two straight lines and the
        // jump suffice; joining table points would slant the jump across an interval.
        const float ml = static_cast<float>(kM * left / 1000), mr = static_cast<float>(kM * right / 1000);
        Gi(kCurve, 0, M0, a, ml);
        Gi(kCurve, a, ml, a, mr);
        Gi(kCurve, a, mr, kAxisLength, ML);
    } else {
        tableCurve(3, kM);
    }
    Gi(kCurve, kAxisLength, 0, kAxisLength, ML);
}

void drawSlope() {
    const CaseWindowState& s = caseState;
    drawing::Yoo = kSlopeBase;
    fw::Moji_XY_M4(0, 114, 171, 10, "i");
    const float ki = scaleFor(s.imax);
    axis();
    // Closes the curve to the axis at this end, at the same scale as ki; the test keeps a zero
    // slope from being a divisor.
    if (s.imax != 0) Gi(kCurve, 0, 0, 0, 7 * fw::R_(1, 5) / std::fabs(s.imax));
    tableCurve(5, ki);
    if (s.imax != 0) Gi(kCurve, kAxisLength, 0, kAxisLength, 7 * fw::R_(fw::Ri_MAX, 5) / std::fabs(s.imax));
}

void showPositionBoxes() {
    for (const char* name : {"txmX", "txtX"})
        if (pm::Control* c = Form2.find(name)) c->setVisible(true);
    for (int i = 0; i <= 5; ++i)
        for (const char* name : {"txmRes", "txtRes", "txdRes"})
            if (pm::Control* c = Form2.find(name, i)) c->setVisible(true);
    // Focus is set last, once the box has been made visible.
    if (pm::Control* x = Form2.find("txtX")) Form2.setFocus(*x);
}

}  // namespace

void Draw_Result() {
    Sousa("Result");
    fw::Moji_XY_M4(0, 25, 12, 10, "No." + fw::NumText(TYP));
    // Goes first because it sets Xoo for the other diagrams. Both origins return to 0 at the end,
    // so later drawing is not displaced.
    drawDeflection();
    drawShear();
    drawMoment();
    drawSlope();
    showPositionBoxes();
    drawing::Xoo = 0;
    drawing::Yoo = 0;
}

void markPosition(float X) {
    const float x = kx() * X;
    drawing::Xoo = kDiagramLeft;
    // With Yoo at 0 the baselines serve directly as page heights. X is in mm of beam and uses the
    // same scale as the curves, so the markers meet the matching points.
    drawing::Yoo = 0;
    Gi(1.0901f, x, kDeflectionBase - 8, x, kDeflectionBase + 9);
    for (float base : {kShearBase, kMomentBase, kSlopeBase}) Gi(1.0901f, x, base - 8, x, base + 8);
    drawing::Xoo = 0;
}

}  // namespace flexure_case_workbench
