#pragma once
#include <string>
#include <vector>

// The screw pass of the lift actuator (gravitational units): the catalog's
// rolled ball screws that carry a load statically and reach a number of
// reciprocations under it, at most ten in catalog order, then sorted by
// shaft diameter. No window involved.
namespace platform_screw_window {

// The duty: load (kgf), stroke S (mm), required reciprocations N, load
// factor Kf and time of one stroke T1 (s).
struct LiftDuty {
    float load = 0, S = 0, N = 0, Kf = 0, T1 = 0;
};

// One listed screw: catalog row, designation, shaft diameter Do, lead
// (mm), Ca and Coa (ton, 3 significant digits), speed n (rpm), life in
// revolutions, hours, km and reciprocations, torque (kgf m), nut diameter
// and length, flange diameter, width and thickness (mm); the catalog's
// ball centre and root diameters, rigidity, clearance and inertia kept for
// the later stages. n to flange width are rounded to 3 significant digits.
struct ScrewRow {
    int row = 0;
    std::string designation;
    float Do = 0, lead = 0, Ca = 0, Coa = 0;
    float n = 0, revolutions = 0, hours = 0, km = 0, reciprocations = 0, torque = 0;
    float nutD = 0, nutL = 0, flangeD = 0, flangeW = 0, flangeT = 0;
    float ballCentreD = 0, rootD = 0, rigidity = 0, clearance = 0, inertia = 0;
};

struct ScrewPass {
    float W = 0;                 // the load in kN, load x 9.8 / 1000
    float Lh_req = 0;            // required life, 2 T1 N / 3600 h, 3 significant digits
    float P = 0;                 // motor rating the duty needs, kW (0 when none listed)
    std::vector<ScrewRow> rows;  // by Do; equal diameters in catalog order
};

// At most this many screws are listed.
inline constexpr int kListedScrews = 10;

// Required life of N reciprocations of T1 each way, h.
float requiredLife(float T1, float N);

// The screw pass; a duty with a value that is not a finite positive
// number lists nothing. Needs the screw catalog loaded.
ScrewPass screwPass(const LiftDuty& duty);

// The largest static rating of the catalog, kN.
float largestCoa();
// The most reciprocations a screw that carries the load statically reaches
// (3 significant digits; 0 when none carries it).
float mostReciprocations(const LiftDuty& duty);

}  // namespace platform_screw_window
