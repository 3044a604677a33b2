#pragma once

// A round steel bar (a screw shaft at its root diameter) in compression by
// the omega method, SS400 at 14 kgf/mm^2 (safety 1.71). Loads in kgf,
// lengths and diameters in mm. End conditions Typ and their length factor
// n (the buckling length is L / sqrt(n)): 1 fixed-free 0.25, 2 supported-
// supported 1, 3 fixed-supported 2, 4 fixed-fixed 4.
namespace ball_screws {

// Above this equivalent slenderness the omega method does not hold.
inline constexpr float kOmegaSlendernessLimit = 250;

// The allowable axial load of a bar of diameter D and length L, to 3
// significant digits. D or L not above 0, or another Typ: a box and 0.
// A slenderness above 250: a box, then the program ends.
float F_Buckling(float Typ, float D, float L);

// The length at which the allowable load of a bar of diameter D falls to
// Fs, to 3 significant digits: any length whose allowable load, rounded to
// 3 digits, lies within 1 kgf of Fs (chord steps from 10 mm and from
// 250 sqrt(2) D / 4, at most 1000 rounds, then halving of the bracket they
// found). No slenderness limit here. A load above what the shortest bar
// carries: 0 (no length). 0 with a box when it cannot tell (another Typ,
// no settling); D or Fs not above 0 ends the program after its box.
float F_Buckling_L(float Typ, float D, float Fs);

// F_Buckling_L without the box of a search that does not settle (a caller
// solving many lengths says it once), with the number of trial lengths.
struct BucklingLength {
    float length = 0;
    int rounds = 0;
    bool settled = false;  // false: the search found nothing, length 0
};
BucklingLength solveBucklingLength(float Typ, float D, float Fs);

// The box of a buckling length that did not settle.
void showUnsettledLength();

// Equivalent slenderness (L / sqrt(n)) / (D / 4); 0 for another Typ or a
// diameter not above 0.
float bucklingSlenderness(float Typ, float D, float L);

}  // namespace ball_screws
