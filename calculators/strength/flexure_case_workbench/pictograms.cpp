/*
 * Draws the small sketch of a beam case from its number: supports, loads, beam line and, for some
 * cases, a mark at mid-span. gBeam_Midasi draws the bare sketch, and gMidasi_2 calls it and then
 * adds dimensions and load letters. Pieces are placed from the left end x, the beam line y and the
 * drawn length s by fractions fixed for each case, so the sketch does not follow the lengths a
 * user enters. The same fractions recur in supports, loads and gMidasi_2 and have to be changed
 * together.
 */
#include "pictograms.h"

#include "drawing/kit.h"
#include "fw/text.h"
#include "windows.h"

namespace flexure_case_workbench {
namespace {

using drawing::Gi;
using drawing::Gs;

// The pieces of a pictogram (model mm, y upward, the beam line at y).
void support(float x, float y) { drawing::gArrow_Bold(2.0001f, x, y, 90, 1); }
// A wall at a beam end, anchored at the middle of its side; angle 0 at a
// right end, 180 at a left end.
void wall(float x, float y, float angle, float height) { Gs(52.0961f, x, y, angle, 3, height, 0); }
void pointLoad(float x, float y, float angle = 270) { drawing::gArrow_Bold(2.9001f, x, y, angle, 5); }
void band(float x, float y, float length, float height) { Gs(41.9791f, x, y + 0.3f, 0, length, height, 0); }
// A fan of lines from (x0, y0) to the points (x1, y + h), h = 0.2 .. 4.
void fan(float x0, float y0, float x1, float y) {
    // The last line, k = 20, ends at y + 4, the height at which the outlines in cases 4 and 13 of
    // loads end; the two heights belong together.
    for (int k = 1; k <= 20; ++k) Gi(1.6451f, x0, y0, x1, y + 0.2f * static_cast<float>(k));
}

// With s = 60, case 8 has its supports at 20 and 60 from x, cases 9 and 12 at 12 and 48. A number
// without a case of its own gets a support at each end.
void supports(int N, float x, float y, float s) {
    switch (N) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: wall(x + s, y, 0, 10); break;
        case 8:
            support(x + s / 3, y);
            support(x + s, y);
            break;
        case 9:
        case 12:
            support(x + s / 5, y);
            support(x + s - s / 5, y);
            break;
        case 17:
        case 18:
        case 19:
        case 20:
            wall(x, y, 180, 8);
            wall(x + s, y, 0, 8);
            break;
        case 21:
        case 22:
        case 23:
        case 24:
            support(x, y);
            wall(x + s, y, 0, 8);
            break;
        case 25: wall(x, y, 180, 8); break;
        case 26:
            support(x + s / 2, y);
            support(x + 1.4f * s, y);
            break;
        default:
            support(x, y);
            support(x + s, y);
            break;  // 6, 7, 10, 11, 13 to 16
    }
}

// Cases are grouped by load, whatever carries the beam: 6, 17 and 21 share the mid-span load but
// have different supports. An unlisted number draws no load.
void loads(int N, float x, float y, float s) {
    switch (N) {
        case 1:
        case 8: pointLoad(x, y); break;
        case 2:
        case 22: pointLoad(x + 0.25f * s, y); break;
        case 6:
        case 17:
        case 21: pointLoad(x + s / 2, y); break;
        case 7:
        case 18: pointLoad(x + 0.75f * s, y); break;
        case 9:
            pointLoad(x, y);
            pointLoad(x + s, y);
            break;
        case 3:
        case 10:
        case 12:
        case 19:
        case 23: band(x, y, s + 0.1f, 2); break;
        case 11: band(x + s / 8, y, s / 2, 2); break;
        case 4:
            fan(x, y + 0.2f, x + s - 0.3f, y);
            Gi(1.0001f, x - 0.3f, y + 0.1f, x + s, y + 4);
            break;
        case 13:
            fan(x, y + 0.1f, x + s / 2, y);
            fan(x + s, y, x + s / 2, y);
            Gi(1.0001f, x - 0.3f, y + 0.1f, x + s / 2, y + 4);
            Gi(1.0001f, x + s / 2, y + 4, x + s, y);
            break;
        case 5:
        case 14:
        case 24: gBeam_Moment_Mark(1, x, y, 3); break;
        case 15:
        case 20: gBeam_Moment_Mark(1, x + 0.75f * s, y, 3); break;
        case 16:
            gBeam_Moment_Mark(1, x, y, 5);
            gBeam_Moment_Mark(2, x + s, y, 3);
            break;
        case 25:
        case 26:
            band(x, y, 1.6f * s, 1);
            band(x + s / 3, y, 0.6f * s, 2);
            pointLoad(x + 0.25f * s, y);
            pointLoad(x + 1.2f * s, y, 90);
            gBeam_Moment_Mark(1, x + 1.65f * s, y, 3);
            break;
        default: break;
    }
}

// At a walled end the line runs 3 further, the same 3 that wall passes on, so these ranges have to
// match the walls drawn in supports.
void beamLine(int N, float x, float y, float s) {
    float from = x + 0.2f, to = x + s;
    if (N <= 5 || (N >= 21 && N <= 24)) to = x + s + 3;
    if (N >= 17 && N <= 20) from = x - 3, to = x + s + 3;
    if (N == 25) from = x - 3, to = x + s + 20;
    // The loads and the second support lie beyond x + s here. With s = 30 the support is at 42,
    // the moment mark at 49.5 and the line ends at 50; the 20 is fixed while the marks grow with
    // s.
    if (N == 26) to = x + s + 20;
    Gi(1.0002f, from, y, to, y);
}

bool hasCentreLine(int N) {
    switch (N) {
        case 6:
        case 9:
        case 10:
        case 12:
        case 13:
        case 17:
        case 21: return true;
        default: return false;
    }
}

// A dimension above (row > 0) or below (row < 0) the beam, its text as given.
void dimension(float x1, float x2, float y, float row, const std::string& text) {
    drawing::gSunpo(1.0001f, x1, y, x2, y, y, row, text, -1);
}
// The text of a moment label: Moji_XY_M4 at a page point.
void momentLabel(float pageX, float pageY, const std::string& text) { fw::Moji_XY_M4(0, pageX, pageY, 10, text); }

}  // namespace

// dir 1 sends the upper arrow left and the lower one right, a counterclockwise turn; any other dir
// gives the reverse. s is half the height of the mark, and the arrows stay 4 long whatever s is.
void gBeam_Moment_Mark(int dir, float x, float y, float s) {
    Gi(1.9002f, x, y - s, x, y + s);
    if (dir == 1) {
        drawing::gArrow(2.9002f, x - 4, y + s, 180, 4);
        drawing::gArrow(2.9002f, x + 4, y - s, 0, 4);
    } else {
        drawing::gArrow(2.9002f, x - 4, y - s, 180, 4);
        drawing::gArrow(2.9002f, x + 4, y + s, 0, 4);
    }
}

void gBeam_Midasi(int N, float x, float y, float s) {
    drawing::scaleOrOne();
    supports(N, x, y, s);
    loads(N, x, y, s);
    beamLine(N, x, y, s);
    if (hasCentreLine(N)) Gi(1.0001f, x + s / 2, y - 2, x + s / 2, y + 6);
}

void gMidasi_2(int typ, float x, float y, float s) {
    gBeam_Midasi(typ, x, y, s);
    dimension(x, x + s, y, -2.2f, "L");
    // X is just a sample position, drawn nearer the beam than L: 2/7 of s in case 9, which is 10
    // for s = 35, and a quarter of s otherwise.
    dimension(x, x + (typ == 9 ? s * 0.2857142857142857f : 0.25f * s), y, -1.2f, "X");
    // Labels take page coordinates, where y counts downward, while the dimensions take model ones.
    // A beam at y = 100 is at 85 on the page, and taking 3 off lifts the label above it. x is used
    // unchanged for both.
    const float pageY = 185 - y;
    switch (typ) {
        case 2:
        case 22:
            dimension(x, x + 0.25f * s, y, 2, "L1");
            dimension(x + 0.25f * s, x + s, y, 2, "L2");
            break;
        case 7:
        case 15:
        case 18:
        case 20:
            dimension(x, x + 0.75f * s, y, 2, "L1");
            dimension(x + 0.75f * s, x + s, y, 2, "L2");
            break;
        case 6:
        case 17:
        case 21:
            dimension(x, x + s / 2, y, 2, "L/2");
            dimension(x + s / 2, x + s, y, 2, "L/2");
            break;
        case 8:
            dimension(x, x + s / 3, y, 2, "(L1)");
            dimension(x + s / 3, x + s, y, 2, "L2");
            break;
        case 9:
        case 12:
            dimension(x, x + s / 5, y, 2, "L1");
            dimension(x + s - s / 5, x + s, y, 2, "L1");
            dimension(x + s / 5, x + s - s / 5, y, 2, "(L2)");
            break;
        case 11:
            // Along the beam the order is L1, L3, L2: with s = 40 these are 5, 20 and 15, and L3
            // spans the band that loads draws.
            dimension(x, x + s / 8, y, 2, "L1");
            dimension(x + s / 8, x + s / 8 + s / 2, y, 2, "L3");
            dimension(x + s / 8 + s / 2, x + s, y, 2, "L2");
            break;
        case 4:
            drawing::gSunpo(6.0001f, x + s, y, x + s, y + 4, x + s, 1.5f, "Wo", -1);
            drawing::gLeader(2.0001f, x + 35, y + 2.9f, 5, "w = Wo * X / L");
            break;
        case 13:
            // The peak is at mid-span, but the dimension line for Wo is set out at the right end,
            // clear of the load.
            drawing::gSunpo(6.0001f, x + s / 2, y, x + s / 2, y + 4, x + s, 1.5f, "Wo", -1);
            drawing::gLeader(1.0001f, x + 15, y + 2.5f, 7, "w = Wo * X / L");
            break;
        case 5:
        case 14:
        case 24: momentLabel(x + 1, pageY - 3, "Mo"); break;
        default: break;
    }
    // These two already have a case above for their lengths, shared with 7 and 18, which carry no
    // moment; hence the separate test for the label.
    if (typ == 15 || typ == 20) momentLabel(x + 0.75f * s - 3, pageY - 2, "Mo");
    if (typ == 16) {
        momentLabel(x + 1, pageY - 5, "M1");
        // The 55 is not tied to s: with s = 60 it starts the label 5 to the left of the right-end
        // mark.
        momentLabel(x + 55, pageY - 3, "M2");
    }
}

// Takes the case number from the global TYP, cut to a whole number.
void gMidasi_2(float x, float y, float s) { gMidasi_2(static_cast<int>(TYP), x, y, s); }

}  // namespace flexure_case_workbench
