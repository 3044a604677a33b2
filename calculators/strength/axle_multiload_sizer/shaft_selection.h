#pragma once
#include <array>
#include <cstdint>

#include "fw/table.h"

// The smallest standard solid steel shaft for a list of loads at any angle
// round the shaft plus a torque: each load is split into a vertical and a
// horizontal component, each plane is solved by the SI two-support solver,
// and the combined plane values are checked against the stress, shear,
// twist, deflection and slope limits (N, N*m, mm, rad, N/mm^2, cm^4, cm^3).
namespace axle_multiload_sizer {

// The standard diameters tried, mm, ascending.
inline constexpr std::array<float, 32> kDiameters{5,   8,   10,  12,  15,  17,  20,  25,  30,  35,  40,
                                                  45,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                                                  150, 160, 170, 180, 190, 200, 210, 220, 250, 300};
// Rows of the solver's load list: more loads are not solved.
inline constexpr int kMaxLoads = 30;

// Mounting codes: the shaft horizontal (its own weight loads it) or vertical.
inline constexpr int16_t kHorizontal = 1;
inline constexpr int16_t kVertical = 6;

// Inputs, mm, N*m, N/mm^2, deg/m, rad. A zero limit takes its standard
// value (written back): Sm_Max 140, Y_Mid_Max 10, Twist_Max 2, Ys_Max 10,
// As_Max 0.1.
extern float U12, U24, U45, U15;
extern float Tq, Sm_Max, Y_Mid_Max, Twist_Max, Xs, Ys_Max, As_Max;

// The diameter tried last and its section: after a selection, the adopted
// one's (Ix cm^4 of all three segments, Zx cm^3, Wm kg/m).
extern float Ds, Ix, Zx, Wm;

// The plane load lists, rows 0..kMaxLoads, columns 0..5: kind, component,
// position, range; (0, 5) the count of rows 1.. . Row 0 of Dv_ is the own
// weight the selection used (all zero for a vertical shaft).
extern fw::Table2<float> Dv_, Du_;

// The adopted shaft as the selection left it: the diagrams draw this one,
// whatever the print table holds since.
struct AdoptedShaft {
    bool valid = false;
    float ds = 0, ix = 0, zx = 0, wm = 0;
};
extern AdoptedShaft Adopted;

// What a selection came to. decidingRow is the result row showing the
// check that refused the next smaller standard diameter (the first refusing
// check in the order they are made): 11 twist, 9 equivalent bending stress,
// 10 equivalent shear, 25..27 bending stress at a named point, 28 torsional
// shear, 29 deflection and 30 slope at Xs, 32 mid-span deflection. 0 when
// the smallest diameter passed or none was adopted.
struct Selection {
    bool adopted = false;
    int decidingRow = 0;
};

// The selection on the loads of E_ rows 1..Ei_MAX (column 0 kind, 1
// magnitude, 2 position from the left end, 3 range, 4 angle from straight
// down, degrees). The result rows 1..11 and 21..40 go to O_ / O_Txt with
// their print styles. Not adopted: its message has been shown. The search
// loads the plane lists into E_ and puts the user's list (rows 0..Ei_MAX)
// back before it returns.
Selection c_Shaft(int16_t& mounting);

// Whether one diameter passes every check of the selection on the same
// inputs (its rows published as the selection's when it does).
bool diameterPasses(float d, int16_t mounting);

// The largest combined bending moment sqrt(Mv^2 + Mh^2) along the shaft,
// N*m, unrounded: at the named points, on both sides of every load, at both
// ends of every distributed load and on a fine grid inside it, own weight
// included. The beam model (beam_si) must be set for the diameter.
float combinedMomentMax(float xs);

}  // namespace axle_multiload_sizer
