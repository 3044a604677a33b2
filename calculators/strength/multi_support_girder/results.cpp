/*
 * Draws the results of the solved beam: load table, beam with supports and loads, stress and
 * deflection curves, and the values at ends and supports. Draw_Res turns the spans U12, U24 and
 * U45 into page positions held in a Layout, which the drawing steps share. The loads come from
 * fw::E_ up to row Ei_MAX, so support forces placed there are drawn and listed like other point
 * loads. The beam solver is run again for each curve point, and pointValues then reads the end and
 * support results from the solver's tables.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "beam_solvers/beam_si.h"
#include "beam_solvers/true_extremes.h"
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "drawing/rectangle.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/shown_number.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_compare.h"
#include "multi_support_girder.h"

namespace multi_support_girder {
namespace {

using beam_si::U12, beam_si::U24, beam_si::U45;

constexpr float kLeft = 50, kDrawn = 100;
// Base lines of the beam, the stress curve and the deflection curve. The text positions in
// stressAndDeflection go with them: 60 + 126 and 38 + 148 both give 186, so a moved base line
// needs its texts moved too.
constexpr float kBeamY = 90, kStressY = 60, kDeflY = 38;
constexpr int kPoints = 36;
constexpr float kLoadSize = 6;

// Where the beam and its supports stand on the page (model mm).
struct Layout {
    float L = 0, xa = 0, xb = 0, xc = 0, xm = 0;
    // Position 0 lands at 50 and position L at 150; on a 2000 mm beam, 500 mm lands at 75. L must
    // not be 0.
    float at(float position) const { return kLeft + kDrawn * position / L; }
};

std::string lengthText(float length) { return fw::ShownNumberSigned(length, 0); }

void dimension(float kind, float x1, float x2, float offset, float length) {
    drawing::gSunpo(kind, x1, kBeamY, x2, kBeamY, kBeamY, offset, lengthText(length), -1);
}

void beamAndSupports(const Layout& b) {
    for (float y : {kBeamY, kStressY, kDeflY}) drawing::Gi(1.0093f, kLeft, y, b.xc, y);
    // A very short overhang gets no dimension. With three supports U45 is 0, so the right one is
    // left out.
    if (U12 > 0.2f) dimension(2, kLeft, b.xa, -2, U12);
    dimension(1, b.xa, b.xb, -2, U24);
    if (U45 > 0.5f) dimension(3, b.xb, b.xc, -2, U45);
    dimension(1, kLeft, b.xc, -3, b.L);
    for (float x : {b.xa, b.xb}) {
        drawing::Gi(1.0001f, x, 53, x, 67);
        drawing::Gi(1.0001f, x, 31, x, 45);
        for (float y : {89.5f, 59.5f, 37.5f}) drawing::gArrow_Bold(2.0001f, x, y, 90, 0);
    }
}

// The largest |value| of each load type (1 point, 2 distributed, 3 moment).
void largestLoads(float largest[4]) {
    for (int k = 0; k <= fw::Ei_MAX; ++k) {
        const int typ = static_cast<int>(fw::E_(k, 0));
        // The type test also keeps the index inside the four-element array.
        if (typ >= 1 && typ <= 3) largest[typ] = std::max(largest[typ], std::fabs(fw::E_(k, 1)));
    }
}

// A load drawn kLoadSize long for the largest of its type; a type whose
// loads are all 0 is drawn as a mark of no length.
float scaled(float value, float largest) { return largest > 0 ? kLoadSize * std::fabs(value) / largest : 0; }

void loads(const Layout& b) {
    float largest[4] = {};
    largestLoads(largest);
    for (int k = 0; k <= fw::Ei_MAX; ++k) {
        // Columns of E_: 0 type, 1 signed value, 2 position, 3 length of a distributed load.
        const int typ = static_cast<int>(fw::E_(k, 0));
        const float value = fw::E_(k, 1), position = fw::E_(k, 2), range = fw::E_(k, 3);
        const float x = b.at(position);
        switch (typ) {
            case 1: {
                const float len = scaled(value, largest[1]);
                // The sign picks the side of the beam line: negative loads attach at 89.5,
                // positive ones at 90.5. A load of 0 draws nothing.
                if (value < 0) drawing::gArrow_Bold(1.0001f, x, 89.5f, 90, len);
                if (value > 0) drawing::gArrow_Bold(1.0001f, x, 90.5f, 270, len);
                break;
            }
            case 2: {
                const float h = scaled(value, largest[2]), width = kDrawn * range / b.L;
                if (value < 0) drawing::Gs(1.9001f, x, 89.5f - h, 0, width, h, 0);
                if (value > 0) drawing::Gs(1.9001f, x, 90.5f, 0, width, h, 0);
                // A distributed load running past the right end gets an extension line from the
                // beam's end to the load's end. The sum is formed in double before it is compared
                // with the length.
                if (!fw::typedAtMost(static_cast<double>(position) + range, b.L))
                    drawing::Gi(1.0093f, b.xc, kBeamY, b.at(position + range), kBeamY);
                break;
            }
            case 3: {
                const float m = scaled(value, largest[3]);
                drawing::gCenter(1, x, kBeamY, 0, m + 1);
                drawing::Gc(value < 0 ? 3.0001f : 4.0001f, x, kBeamY, m / 2, 45, 270);
                break;
            }
            // Rows of another type also skip the extension lines below.
            default: continue;
        }
        if (position < 0) drawing::Gi(1.0093f, x, kBeamY, kLeft, kBeamY);
        if (position > b.L) drawing::Gi(1.0093f, b.xc, kBeamY, x, kBeamY);
    }
}

// The 32 equal steps with the supports and mid-span, sorted, in V_.
void evaluationPoints(const Layout& b, float points[kPoints]) {
    // Points 1 to 32 run from 0 to 31/32 of L, and the four after them add both supports, mid-span
    // and the right end. This overwrites the round list that Min618_1 keeps in V_.
    fw::V_(1, 1) = 0;
    for (int i = 2; i <= 32; ++i) fw::V_(i, 1) = fw::V_(i - 1, 1) + b.L / 32;
    fw::V_(33, 1) = U12;
    fw::V_(34, 1) = U12 + U24 / 2;
    fw::V_(35, 1) = U12 + U24;
    fw::V_(36, 1) = b.L;
    fw::V_(0, 0) = kPoints;
    fw::V_(0, 1) = 1;
    // The curves join neighbouring points, so they need ascending order. Duplicates do no harm:
    // with three supports U12 equals the 17th step, L / 2, and gives a segment of no length.
    fw::Sort_V(1, kPoints, 1, 1);
    for (int i = 0; i < kPoints; ++i) points[i] = fw::V_(i + 1, 1);
}

// Both ends start at 0, so min is never above 0 and max never below it. A NaN passed to take
// changes neither, because its comparisons are false.
struct Range {
    float min = 0, max = 0;
    void take(float v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    // The largest distance from 0 on either side: min -8 and max 5 give 8.
    float scale() const { return static_cast<float>(std::max(-static_cast<double>(min), static_cast<double>(max))); }
};

void curve(const float points[kPoints], const float values[kPoints], const Layout& b, float baseY, float scale) {
    // A curve that is 0 throughout has no scale to divide by; its base line is already drawn.
    // Otherwise the largest value stands 5 from the base line, so with scale 8 a value of -4 is
    // drawn 2.5 below it in y.
    if (!(scale > 0)) return;
    for (int i = 1; i < kPoints; ++i)
        drawing::Gi(1.9001f, b.at(points[i - 1]), baseY + 5 / scale * values[i - 1], b.at(points[i]),
                    baseY + 5 / scale * values[i]);
}

void stressAndDeflection(const Layout& b) {
    float points[kPoints], stress[kPoints], defl[kPoints];
    evaluationPoints(b, points);
    Range s, d;
    for (int i = 0; i < kPoints; ++i) {
        // Each call replaces the results in element (0, 0), so moment and deflection are taken out
        // before the next point.
        beam_si::Beam_15_SI(points[i]);
        stress[i] = fw::Pround_Sig(beam_si::Moment_(0, 0) / beam_si::Zx, 3);
        defl[i] = fw::Pround_Sig(beam_si::Defl_(0, 0), 3);
        s.take(stress[i]);
        d.take(defl[i]);
    }
    // The extremes over the whole beam, wherever they lie between the points.
    const beam_si::TrueExtremes e = beam_si::Mend_15();
    // If the extremes could not be found, the scale rests on the 36 points alone.
    if (e.ok) {
        s.take(fw::Pround_Sig(e.momentMax / beam_si::Zx, 3));
        s.take(fw::Pround_Sig(e.momentMin / beam_si::Zx, 3));
        d.take(fw::Pround_Sig(e.deflectionMax, 3));
        d.take(fw::Pround_Sig(e.deflectionMin, 3));
    }
    beam_si::Stress_max = s.scale();
    beam_si::Defl_max = d.scale();
    fw::Moji_XY(0, 36, 126, 10, "応力");
    fw::Moji_XY(0, 36, 148, 10, "撓み");
    const float x = b.xc + 6;
    fw::Moji_XY(0, x, 121, 10, "+" + fw::NumText(fw::Pround_Sig(s.max, 3)));
    fw::Moji_XY(0, x, 129, 10, fw::NumText(fw::Pround_Sig(s.min, 3)));
    fw::Moji_XY(0, x, 143, 10, "+" + fw::ShownNumber(d.max, 3));
    fw::Moji_XY(0, x, 151, 10, fw::NumText(fw::Pround_Sig(d.min, 3)));
    curve(points, stress, b, kStressY, beam_si::Stress_max);
    curve(points, defl, b, kDeflY, beam_si::Defl_max);
}

// Reads the end, mid-span and support results the solver holds, so it has to run after
// stressAndDeflection, with no other beam solved in between.
void pointValues(const Layout& b) {
    using beam_si::Defl_, beam_si::React_;
    auto rounded = [](float v) { return fw::ShownNumber(v, 3); };
    fw::Moji_XY(0, 216, 166, 10, "左端     撓み " + rounded(Defl_(0, 1)));
    fw::Moji_XY(0, 216, 171, 10, "支点中央 撓み " + rounded(Defl_(0, 3)));
    fw::Moji_XY(0, 216, 176, 10, "右端     撓み " + rounded(Defl_(0, 5)));
    fw::Moji_XY(0, b.xa - 19, 134, 10, "支点反力 " + fw::NumText(fw::Pround_Sig(React_(0, 2), 4)));
    fw::Moji_XY(0, b.xb - 19, 134, 10, "支点反力 " + fw::NumText(fw::Pround_Sig(React_(0, 4), 4)));
    drawing::Gi(1.0901f, kLeft, kDeflY, kLeft, 32);
    drawing::Gi(1.0901f, b.xm, kDeflY, b.xm, 32);
    fw::Moji_XY(2, 36, 156, 10, "左端撓み " + rounded(Defl_(0, 1)));
    fw::Moji_XY(2, b.xm - 14, 156, 10, "支点中央撓み " + rounded(Defl_(0, 3)));
    if (U45 > 1) {
        drawing::Gi(1.0901f, b.xc, kDeflY, b.xc, 32);
        fw::Moji_XY(2, b.xc - 14, 156, 10, "右端撓み " + rounded(Defl_(0, 5)));
    }
}

}  // namespace

void Draw_Res() {
    Print_E_Tbl();
    beam_si::U15 = U12 + U24 + U45;
    // Input_Sketch leaves its own scale in Ko, for example 30 for a 3000 mm beam, while the
    // positions here are page positions.
    drawing::Ko = 1;
    Layout b{.L = beam_si::U15};
    // Five supports on 3000 mm have spans 750, 1500 and 750, which puts xa at 75, xb at 125, xc at
    // 150 and xm at 100.
    b.xa = kLeft + kDrawn * U12 / b.L;
    b.xb = b.xa + kDrawn * U24 / b.L;
    b.xc = b.xb + kDrawn * U45 / b.L;
    b.xm = (b.xa + b.xb) / 2;
    beamAndSupports(b);
    stressAndDeflection(b);
    loads(b);
    pointValues(b);
}

void Print_E_Tbl() {
    const int rows = fw::Ei_MAX + 1;
    for (int i = 0; i < rows; ++i) {
        // E_ counts its rows from 0 and the output table from 1.
        for (int j = 0; j <= 3; ++j) fw::O_(i + 1, j) = fw::E_(i, j);
        fw::O_Txt(i + 1, 0) = "集中  負荷";
    }
    // Rows 1 and 2 are the two distributed loads that setLoads puts first, so they replace the
    // point-load label set in the loop.
    fw::O_Txt(1, 0) = "自重  負荷";
    fw::O_Txt(2, 0) = "等分布負荷";
    // Clears more heading rows than the three filled below, so that no text from an earlier table
    // remains.
    for (int r = 0; r <= 5; ++r)
        for (int j = 0; j <= 3; ++j) fw::Head_Txt(r, j).clear();
    fw::Row_Space(3) = 0.5f;
    struct Column {
        int16_t decimals, width;
        const char* heads[3];
    };
    // clang-format off
    static const Column kColumns[] = {
        {-1, 13, {"負荷 ﾀｲﾌﾟ", "", ""}},
        {0,  9,  {"負荷", "N  or", "N/m"}},
        {1,  10, {"負荷位置", " mm", ""}},
        {1,  10, {"負荷範囲", " mm", ""}},
    };
    // clang-format on
    for (int j = 0; j <= 3; ++j) {
        fw::Col_Keta(j) = kColumns[j].decimals;
        fw::Col_Width(j) = kColumns[j].width;
        for (int h = 0; h < 3; ++h) fw::Head_Txt(h + 1, j) = kColumns[j].heads[h];
    }
    fw::PrintJL_2(80, 25, 10, 0, 3, -1, rows, -3);
}

}  // namespace multi_support_girder
