#pragma once

// The bent extended-coupler linkage: crank (1)-(3) of length R1, rocker
// (2)-(4) of length R2, coupler (4)-(3) of length L1 carried on past the
// crank pin (3) by L2 to the tracer P, the extension bent by aBend degrees
// from the coupler direction. The rocker pivot is placed from the reference
// pose (crank and coupler straight up) by the offsets U89, V89. Model units,
// y up; angles in degrees counter-clockwise from +x; single precision.
namespace bent_coupler {

struct Point {
    float x = 0;
    float y = 0;
};

struct Linkage {
    // Dimensions.
    float R1 = 0, R2 = 0, L1 = 0, L2 = 0, aBend = 0, U89 = 0, V89 = 0;
    // Fixed points: the pivots and the reference points (8), (9).
    Point P1, P2, P8, P9;

    // Position state of the last solve.
    Point P3, P4, P;
    float phi = 0;     // rocker direction (2) -> (4)
    float psi = 0;     // coupler direction (4) -> (3)
    float mu = 0;      // link angle psi - phi, not folded
    float By_Max = 0;  // highest y of (4) met since it was last reset

    // Crank angles at which XY_Bend keeps the start and end of the work.
    float startAngle = 0, endAngle = 180;
    Point workStart, workEnd;
    float phiStart = 0;
};

// (8), (9) and (2) from (1) and the dimensions; (3) and (4) at the
// reference pose.
void placePivots(Linkage& k);

// The position at one crank angle: (3), (4), P, phi, psi, mu, By_Max. A
// chain that cannot close is laid on the line (2)-(3); R2, L1 or the
// distance (2)-(3) not above 0 ends the program through FNV_S.
void Link_XY_Bend(Linkage& k, float angle);

// Direction (0..360) in which P moves as the crank angle decreases; the
// position state is left at `angle`.
float Move_Dir(Linkage& k, float angle);

// Link_XY_Bend, and at the start (end) angle exactly the work's start (end)
// position kept, with the rocker direction at the start.
void XY_Bend(Linkage& k, float angle);

}  // namespace bent_coupler
