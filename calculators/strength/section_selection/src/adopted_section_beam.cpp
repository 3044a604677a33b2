// The adopted section's beam: base lines, dimensions, supports and loads.
#include <algorithm>
#include <cmath>

#include "adopted_section_layout.h"
#include "beam_solvers/beam_si.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/number_text.h"
#include "fw/pens.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/tables.h"
#include "fw/typed_compare.h"

namespace section_selection::adopted {
namespace {

using drawing::Gi;

constexpr float kBaseLine = fw::pens::code(1, 0, 0, 9, 3);   // blue base lines
constexpr float kThin = fw::pens::kBlack;
constexpr float kSupport = fw::pens::code(2, 0, 0, 0);    // support triangle
constexpr float kWall = fw::pens::code(52, 4, 9, 4);      // wall block behind the fixed end
constexpr float kLoadBand = fw::pens::kRed;  // outline of a distributed load
constexpr float kLoadSize = 6;         // drawn size of the largest load of a type
constexpr float kMomentCW = fw::pens::code(3, 0, 0, 0);   // arc of a negative (clockwise) moment
constexpr float kMomentCCW = fw::pens::code(4, 0, 0, 0);  // arc of a positive moment

// The three drawing lines, the dimensions and the loads share one text form for lengths, so a
// change here shows in each dimension of the page.
std::string lengthText(float length) { return fw::ShownNumberSigned(length, 0); }

// The row count is capped at the table's last row, so the loops over E_ cannot index past it even
// if Ei_MAX is larger.
int lastLoadRow() { return std::min<int>(fw::Ei_MAX, fw::E_.lastRow()); }

// An overhang is dimensioned only above a small length (0.2 mm left, 0.5 mm right), so a support
// at the beam's end gets no empty dimension. The span and the total are drawn regardless.
void twoSupportDimensions(const BeamLayout& b) {
    const float yb = b.yb;
    if (beam_si::U12 > .2f) drawing::gSunpo(2, b.x0, yb, b.xa, yb, yb, -2.5f, lengthText(beam_si::U12), -1);
    drawing::gSunpo(1, b.xa, yb, b.xb, yb, yb, -2.5f, lengthText(beam_si::U24), -1);
    if (beam_si::U45 > .5f) drawing::gSunpo(3, b.xb, yb, b.xc, yb, yb, -2.5f, lengthText(beam_si::U45), -1);
    drawing::gSunpo(1, b.x0, yb, b.xc, yb, yb, -3.5f, lengthText(b.L), -1);
}

void supports(const BeamLayout& b) {
    for (const float x : {b.xa, b.xb}) {
        Gi(kThin, x, b.ys - 7, x, b.ys + 7);
        Gi(kThin, x, b.yd - 7, x, b.yd + 7);
        for (const float y : {b.yb, b.ys, b.yd}) drawing::gArrow_Bold(kSupport, x, y - .5f, 90, 0);
    }
}

// Largest |value| of each load type 1..3 over the rows drawn.
struct Largest {
    // Indexed directly by load type, so element 0 stays unused.
    float of[4] = {0, 0, 0, 0};
};

// Starts at row 0, so the self weight the page stores there as a distributed load counts towards
// that type's scale. The type test comes before the cast because the type becomes the array index.
Largest largestLoads() {
    Largest l;
    for (int i = 0; i <= lastLoadRow(); ++i) {
        const float type = fw::E_(i, 0);
        if (type == kPointLoad || type == kDistributedLoad || type == kMomentLoad) {
            float& m = l.of[static_cast<int>(type)];
            m = std::max(m, std::fabs(fw::E_(i, 1)));
        }
    }
    return l;
}

// Load row i at its place on the beam line; a load beyond an end lengthens
// the line to it.
void drawLoad(const BeamLayout& b, int i, const Largest& largest) {
    const float type = fw::E_(i, 0);
    if (type != kPointLoad && type != kDistributedLoad && type != kMomentLoad) return;
    const float scale = largest.of[static_cast<int>(type)];
    // A type whose loads are all 0 has no size to draw.
    if (!(scale > 0)) return;
    const float value = fw::E_(i, 1), position = fw::E_(i, 2), range = fw::E_(i, 3);
    // Sizes are relative within one type: with point loads of 500 and -1000 N the scale is 1000,
    // giving 3 mm and 6 mm.
    const float size = kLoadSize * std::fabs(value) / scale;
    const float x = b.at(position), yb = b.yb;
    if (type == kPointLoad) {
        // The sign picks the side of the beam line: negative below, positive above, each 0.5 mm
        // clear of it. A zero load gets no arrow but can still get the line out to its position.
        if (value < 0) drawing::gArrow_Bold(kThin, x, yb - .5f, 90, size);
        if (value > 0) drawing::gArrow_Bold(kThin, x, yb + .5f, 270, size);
        if (position > b.L) Gi(kThin, b.xc, yb, x, yb);
    } else if (type == kDistributedLoad) {
        // The width is a difference of two mapped positions, so it follows the beam's scale: L
        // 1000, position 200 and range 500 on a 130 mm drawing give 65 mm.
        const float width = b.at(position + range) - x;
        if (value < 0) drawing::Gs(kLoadBand, x, yb - .5f - size, 0, width, size, 0);
        if (value > 0) drawing::Gs(kLoadBand, x, yb + .5f, 0, width, size, 0);
        // A load starting past the right end is joined at its start; one that starts on the beam
        // but runs past it is joined at its far end. With L 1000, position 800 and range 400 the
        // line reaches 1200.
        if (position > b.L)
            Gi(kThin, b.xc, yb, x, yb);
        else if (!fw::typedAtMost(static_cast<double>(position) + range, b.L))
            Gi(kThin, b.xc, yb, x + width, yb);
    } else {
        drawing::gCenter(1, x, yb, 0, size + 1);
        // Both signs use the same arc angles, so only the pen tells them apart.
        drawing::Gc(value < 0 ? kMomentCW : kMomentCCW, x, yb, size / 2, 45, 270);
        if (position > b.L) Gi(kThin, b.xc, yb, x, yb);
    }
    // Positions left of the beam are joined to it only on two supports; a cantilever has its wall
    // there.
    if (!b.cantilever && position < 0) Gi(kThin, x, yb, b.x0, yb);
}

}  // namespace

// Positions are not clamped: one below 0 or above L maps beyond the drawn end, which drawLoad
// relies on. With x0 40, L 2000 and position 500 the result is 72.5. The negated test also catches
// a NaN length, and it prevents a division by zero.
float BeamLayout::at(double position) const {
    if (!(L > 0)) return x0;
    return static_cast<float>(x0 + Lp * position / L);
}

// Must run before the loads are completed and the beam is solved, since the page takes the self
// weight's range from L and the two-support branch refreshes U15.
BeamLayout beamLayout(const AdoptedSectionVariant& variant) {
    BeamLayout b;
    b.cantilever = variant.beam == AdoptedBeam::Cantilever;
    b.yb = 180 - variant.pageTop - 25;
    if (b.cantilever) {
        b.L = beam_si::U45;
        b.x0 = 45;
        b.ys = b.yb - 25;
        b.xa = b.xb = b.x0;
        b.xc = b.x0 + b.Lp;
    } else {
        beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
        b.L = beam_si::U15;
        b.x0 = 40;
        b.ys = b.yb - 30;
        // at() reads L and x0, so both must be set by now.
        b.xa = b.at(beam_si::U12);
        // Each point builds on the one before, so xc lands at x0 + Lp apart from rounding. A beam
        // of no length collapses them all onto x0.
        b.xb = b.L > 0 ? b.xa + b.Lp * beam_si::U24 / b.L : b.x0;
        b.xc = b.L > 0 ? b.xb + b.Lp * beam_si::U45 / b.L : b.x0;
    }
    b.yd = b.ys - 22;
    return b;
}

void drawBeam(const BeamLayout& b) {
    if (b.cantilever) {
        for (const float y : {b.yb, b.ys, b.yd}) drawing::Gs(kWall, b.x0, y, 180, 3, 14, 0);
        // The lines start 2 mm behind the fixed end, so they run into the wall blocks.
        for (const float y : {b.yb, b.ys, b.yd}) Gi(kBaseLine, b.x0 - 2, y, b.xc, y);
        drawing::gSunpo(3, b.x0, b.yb - 7, b.xc, b.yb, b.yb, -2, lengthText(b.L), -1);
        return;
    }
    for (const float y : {b.yb, b.ys, b.yd}) Gi(kBaseLine, b.x0, y, b.xc, y);
    twoSupportDimensions(b);
    supports(b);
}

void drawLoads(const BeamLayout& b) {
    // The scales need the whole list, so they are found before the first load is drawn.
    const Largest largest = largestLoads();
    for (int i = 0; i <= lastLoadRow(); ++i) drawLoad(b, i, largest);
}

}  // namespace section_selection::adopted
