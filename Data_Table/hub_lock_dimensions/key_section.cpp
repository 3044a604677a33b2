#include <limits>

#include "drawing/kit.h"
#include "fw/pens.h"
#include "hub_lock_dimensions.h"

namespace hub_lock_dimensions {
namespace {

constexpr float kThinBlack = fw::pens::kBlack;
constexpr float kThickRed = fw::pens::code(1, 9, 0, 0, 2);    // plain arc, red, width 2
constexpr float kKeyOutline = fw::pens::code(2, 0, 0, 0, 2);  // rectangle on the middle of a side, black, width 2
constexpr float kOverrun = 2;           // centre lines reach past the section
// The shaft outline around the key: thin from 110 deg round to 90 deg,
// thick from 110 deg round to 70 deg, open where the key sits.
constexpr float kArcStart = 110, kThinSweep = 340, kThickSweep = 320;
constexpr float kKeyUp = 90;             // the key stands upwards from its groove bottom
constexpr float kT1Row = 1, kT2Row = 2;  // the two dimension lines 5 and 10 mm right of Pos

}  // namespace

void drawKeySection(const KeySection& s) {
    const float r = s.D / 2;
    const float grooveBottom = s.cy + r - s.t1;
    const float surface = s.cy + r;
    const float hubGroove = surface + s.t2;
    drawing::Gi(kThinBlack, s.cx - r - kOverrun, s.cy, s.cx + r + kOverrun, s.cy);
    drawing::Gi(kThinBlack, s.cx, s.cy - r - kOverrun, s.cx, hubGroove + kOverrun);
    drawing::Gc(kThinBlack, s.cx, s.cy, r, kArcStart, kThinSweep);
    drawing::Gc(kThickRed, s.cx, s.cy, r, kArcStart, kThickSweep);
    drawing::Gs(kKeyOutline, s.cx, grooveBottom, kKeyUp, s.H, s.B, 0);
    // The labels clear of their dimension lines.
    constexpr float kNoLineAcross = std::numeric_limits<float>::quiet_NaN();
    drawing::gSunpo(7, s.cx, grooveBottom, s.cx, surface, s.cx + r, kT1Row, "t1", -1, kNoLineAcross);
    drawing::gSunpo(6, s.cx, surface, s.cx, hubGroove, s.cx + r, kT2Row, "t2", -1, kNoLineAcross);
}

}  // namespace hub_lock_dimensions
