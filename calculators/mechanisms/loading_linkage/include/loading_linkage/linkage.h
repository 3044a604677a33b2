#pragma once

// The loading linkage: crank P1-P3 (R1), rocker P2-P4 (R2), coupler P3-P4
// (L1) prolonged beyond P3 by L2 to the work point P5, and the work through
// P5 with its ends P6 (L56 on one side) and P7 (L57 = Lw - L56 on the
// other). P2 = P1 + (U12, V12). Model millimetres, y up; angles in degrees
// counter-clockwise from +x; all single precision.
namespace loading_linkage {

struct Point {
    float x = 0;
    float y = 0;
};

// Where the points stand at one crank angle.
struct Position {
    Point P3, P4, P5, P6, P7;
    float ph = 0;
};

// A point fixed to the coupler, kept as its distance from P3 and its angle
// relative to the coupler direction e.
struct Holder {
    float dist = 0;
    float angle = 0;
};

enum HolderIndex { kPlate, kHookP7, kHookP6, kEyeP7, kEyeP6, kHolders };

struct Linkage {
    // Dimensions.
    float Lw = 0, U12 = 0, V12 = 0, R1 = 0, R2 = 0, L1 = 0, L2 = 0, L56 = 0, L57 = 0;
    // Crank angles at the start (work flat) and the end (work at its angle).
    float A1_S = 0, A1_E = 0;
    // Fixed pivots.
    Point P1, P2;
    // -1: the reference direction th0 is taken anew at every solve; 0: kept.
    int refFlag = -1;

    // The solved position at the last crank angle.
    Point P3, P4, P5, P6, P7;
    float c23 = 0;  // distance P2-P3
    float e = 0;    // coupler direction P3 -> P4
    float th0 = 0;  // coupler reference direction at the start
    float d = 0;    // turn of the work, e - th0
    float ph = 0;   // direction P6 -> P7 (180 while flat)
    // Positions kept when the crank stands exactly at A1_S or A1_E.
    Position start, end;
    Holder holders[kHolders];
    Point holderAt[kHolders];  // the holder points at the last solve

    float h() const { return 0.03f * Lw; }  // boss radius, work plate thickness
    void placeP2() { P2 = {P1.x + U12, P1.y + V12}; }
};

// The crank, the coupler and the rocker joint at crank angle A: P3, c23, e
// and P4. The angle at P3 comes from the tolerant triangle FNV_S: a chain
// that cannot close lies on a line; c23, L1 or R2 not above 0 ends the
// program through FNV_S.
void solveCoupler(Linkage& k, float A);
// The rest of the position for the coupler solveCoupler left: P5, th0 (when
// refFlag is -1), d, P6, P7, ph, the kept start or end position and the
// holder points.
void solveWork(Linkage& k, float A);
// Both: every point at crank angle A. No checks of its own.
void Solve(Linkage& k, float A);

// The holder points laid out at the current (start) position and stored
// relative to P3 and e: plate centre, hooks and arm eyes on both sides.
void setHolders(Linkage& k);

}  // namespace loading_linkage
