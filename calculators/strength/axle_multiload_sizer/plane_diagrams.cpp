/*
 * Solves the adopted shaft separately in its vertical and horizontal load planes and draws the two
 * side by side on Form3. Form3_Load goes back to the first list page and then draws; Form3_Draw
 * alone keeps the page, so page turning calls it. Both planes are solved at the same places before
 * either is drawn, because they share one set of scales. The solver takes its loads from E_ and
 * Ei_MAX, which hold the user's list, so Form3_Draw saves and restores them around the work.
 */
#include "plane_diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "axle_multiload_sizer.h"
#include "beam_solvers/beam_points.h"
#include "beam_solvers/beam_si.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "plane_lists.h"
#include "shaft_drawing.h"
#include "shaft_selection.h"
#include "svc/services.h"

namespace axle_multiload_sizer {
namespace {

constexpr float kDiagramShaftY = 155, kStressY = 130, kDeflectionY = 105;
constexpr int kSavedRows = 50;

// One plane solved along the shaft.
struct PlaneCurves {
    // Stays false for a plane without loads; its curves are then empty and must not be passed to
    // curve, which indexes them by place.
    bool drawn = false;
    std::vector<float> stress, deflection;
    // Starting from 0 keeps each minimum at or below 0 and each maximum at or above it, so a curve
    // of one sign reports 0 as its other extreme.
    float stressMin = 0, stressMax = 0, deflectionMin = 0, deflectionMax = 0;
    float r2 = 0, r4 = 0;
};


// The 32 equal steps of the whole length, the supports, mid-span and the
// right end, and every load's place, where the curves peak.
std::vector<float> places() {
    std::vector<float> xs;
    // Stops at step 31, since U15 itself is added below; a 2300 mm shaft is stepped every 71.875
    // mm.
    for (int k = 0; k < 32; ++k) xs.push_back(U15 * static_cast<float>(k) / 32);
    for (const float x : {U12, U12 + U24 / 2, U12 + U24, U15}) xs.push_back(x);
    // With 0 grid steps only the loads' own places and ends are added, the equal steps above
    // covering the inside of distributed loads. The call also sorts xs, which curve relies on when
    // it joins neighbouring places.
    addLoadPlaces(xs, 0);
    return xs;
}

PlaneCurves solve(const fw::Table2<float>& plane, bool ownWeight, const std::vector<float>& xs) {
    PlaneCurves c;
    const int n = planeLoadCount(plane);
    // The count leaves out row 0, so own weight alone does not make a plane drawn.
    if (n == 0) return c;
    c.drawn = true;
    loadPlane(plane, ownWeight);
    fw::Ei_MAX = static_cast<int16_t>(n);
    for (const float x : xs) {
        beam_points::Beam_15_SI(x);
        // N*m divided by cm^3 gives N/mm^2 directly: 3750 N*m on a 70 mm bar (Zx 33.67) is 111.4.
        const float s = beam_points::BM_Pt(0) / Adopted.zx, y = beam_points::Y_Pt(0);
        c.stress.push_back(s);
        c.deflection.push_back(y);
        c.stressMin = std::min(c.stressMin, s);
        c.stressMax = std::max(c.stressMax, s);
        c.deflectionMin = std::min(c.deflectionMin, y);
        c.deflectionMax = std::max(c.deflectionMax, y);
    }
    // Reactions do not depend on the place looked at, so those left by the last solve serve.
    c.r2 = beam_points::Rx_Pt(2);
    c.r4 = beam_points::Rx_Pt(4);
    return c;
}

std::string sig3Text(float v) { return fw::NumTextSigned(fw::Pround_Sig(v, 3)); }

void place(const std::string& name, const std::string& text, float left, float top) {
    if (pm::Control* b = Form3.find(name)) {
        b->setText(text);
        b->move(left, top);
        b->setVisible(true);
    }
}

void curve(float x0, float base, const std::vector<float>& xs, const std::vector<float>& values, float scale) {
    // The largest magnitude of either plane lies 5 from the base line: with a scale of 140, a
    // stress of 70 is drawn 2.5 away. The scale must be above 0.
    for (std::size_t k = 1; k < xs.size(); ++k)
        drawing::Gi(1.9001f, drawnX(x0, xs[k - 1]), base + values[k - 1] * 5 / scale, drawnX(x0, xs[k]),
                    base + values[k] * 5 / scale);
}

// Common to both planes, so that equal heights mean equal values; largest is indexed by load kind
// 1..3 and its entry 0 stays 0.
struct Scales {
    float stress = 0, deflection = 0;
    std::array<float, 4> largest{};
};

void Plane_Diagram(const char* plane, float x0, const fw::Table2<float>& list, const PlaneCurves& c,
                   const std::vector<float>& xs, const Scales& scales) {
    const float xS1 = drawnX(x0, U12), xS2 = drawnX(x0, U12 + U24), xR = x0 + kDrawnLength;
    drawShaft(x0, kDiagramShaftY, list, planeLoadCount(list), scales.largest);
    for (const float y : {kStressY, kDeflectionY}) {
        drawing::Gi(1.0093f, x0, y, xR, y);
        for (const float x : {xS1, xS2}) {
            drawing::gArrow_Bold(2.0001f, x, y - .5f, 90, 0);
            drawing::Gi(1.0001f, x, y - 7, x, y + 7);
        }
    }
    for (const char* name : {"txtmF", "txtmS", "txtmY"})
        if (pm::Control* b = Form3.find(name)) b->setVisible(true);
    // A zero scale would divide by zero in curve; the base line then stands alone.
    if (scales.stress > 0) curve(x0, kStressY, xs, c.stress, scales.stress);
    if (scales.deflection > 0) curve(x0, kDeflectionY, xs, c.deflection, scales.deflection);
    const std::string p = plane;
    place("txtmSmax" + p, sig3Text(c.stressMax), xR + 3, 49);
    place("txtmSmin" + p, sig3Text(c.stressMin), xR + 3, 57);
    place("txtmYmax" + p, sig3Text(c.deflectionMax), xR + 3, 74);
    place("txtmYmin" + p, sig3Text(c.deflectionMin), xR + 3, 82);
    place("txtmR2" + p, "R2 = " + sig3Text(c.r2), xS1 - 7, 88);
    place("txtmR4" + p, "R4 = " + sig3Text(c.r4), xS2 - 7, 88);
}

// Compares magnitudes, as a component can be negative, and starts at row 1 so that own weight does
// not set the size. Point loads of 10000 N at 0 degrees and 10000 N at 60 degrees give components
// 10000, 5000 and 8660, so entry 1 becomes 10000.
std::array<float, 4> largestOfBoth() {
    std::array<float, 4> largest{};
    for (const fw::Table2<float>* plane : {&Dv_, &Du_})
        for (int r = 1; r <= planeLoadCount(*plane); ++r) {
            const int kind = static_cast<int>((*plane)(r, 0));
            if (kind >= 1 && kind <= 3)
                largest[static_cast<std::size_t>(kind)] =
                    std::max(largest[static_cast<std::size_t>(kind)], std::fabs((*plane)(r, 1)));
        }
    return largest;
}

void drawPlanes() {
    // Row 0 holds the own weight in N/m, turned back into kg/m here; a vertical shaft has a zero
    // row and shows 0.
    const float w = fw::Pround_Sig(Dv_(0, 1) / 9.81, 3);
    fw::Moji_XY_M4(0, 20, 10, -11,
                   "軸径 = " + fw::NumTextSigned(Adopted.ds) + "(mm)   自重 =" + fw::NumTextSigned(w) + "(kg/m)   " +
                       "Ix =" + fw::NumTextSigned(fw::Pround_Sig(Adopted.ix, 3)) + "(cm^4)" +
                       "   Zx =" + fw::NumTextSigned(fw::Pround_Sig(Adopted.zx, 3)) + "(cm^3)");
    beam_si::U12 = U12;
    beam_si::U24 = U24;
    beam_si::U45 = U45;
    beam_si::Ix = beam_si::Ix12 = beam_si::Ix24 = beam_si::Ix45 = Adopted.ix;
    beam_si::Zx = Adopted.zx;
    const std::vector<float> xs = places();
    // Own weight acts in the vertical plane, so only Dv_ is loaded with its row 0.
    const PlaneCurves v = solve(Dv_, true, xs), u = solve(Du_, false, xs);
    Scales scales;
    // The minima are never above 0, so negating them gives magnitudes.
    scales.stress = std::max({-v.stressMin, -u.stressMin, v.stressMax, u.stressMax});
    scales.deflection = std::max({-v.deflectionMin, -u.deflectionMin, v.deflectionMax, u.deflectionMax});
    scales.largest = largestOfBoth();
    if (v.drawn) {
        Plane_Diagram("V", 30, Dv_, v, xs, scales);
        Print_Dv(30, 110);
    }
    if (u.drawn) {
        Plane_Diagram("U", 120, Du_, u, xs, scales);
        Print_Du(120, 110);
    }
    showPlaneListPageControls();
}

}  // namespace

void Form3_Load() {
    resetPlaneListPage();
    Form3_Draw();
}

void Form3_Draw() {
    fw::PubObj = &Form3;
    Form3.show();
    if (pm::Control* esc = Form3.find(fw::names::txtEsc)) {
        esc->move(204, esc->top());
        Form3.setFocus(*esc);
    }
    fw::setGuidance(Form3, false);
    fw::Sousa_Hide_7();
    Form3.setCaption(fw::Pro_Name + "  垂直方向以外の負荷を含む " + std::string(68, ' ') + "990105");
    Form3.cls();
    // drawnX divides by the whole length, so a zero length has to stop before any drawing.
    if (U15 == 0) {
        svc::services().msgBox("U15 =" + fw::NumTextSigned(U15), svc::kOkOnly, "Form3  Sub Form_Load");
        return;
    }
    // Only a selection's own shaft is drawn.
    if (!Adopted.valid) {
        svc::services().msgBox("軸径 が 選定 されていません", svc::kOkOnly, "Form3  Sub Form_Load");
        return;
    }
    // Each solve overwrites E_ rows 0..30 and sets Ei_MAX. Without the restore below, the next
    // selection would take one plane's components for the user's loads.
    const int savedCount = fw::Ei_MAX;
    std::vector<std::array<float, 5>> saved(kSavedRows + 1);
    for (int r = 0; r <= kSavedRows; ++r)
        for (int c = 0; c <= 4; ++c) saved[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = fw::E_(r, c);
    drawPlanes();
    for (int r = 0; r <= kSavedRows; ++r)
        for (int c = 0; c <= 4; ++c) fw::E_(r, c) = saved[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    fw::Ei_MAX = static_cast<int16_t>(savedCount);
}

}  // namespace axle_multiload_sizer
