#pragma once
#include <array>
#include <cstdint>

// The loading linkage: a four-bar chain that takes a work piece of length Lw
// lying horizontal at the loading place and sets it down standing steeply at
// the unloading place. Crank P1-P3 (R1), rocker P2-P4 (R2), coupler P3-P4
// (L1) prolonged beyond P3 by L2 to the work point P5; the work runs through
// P5 with its ends P6 (L56 away) and P7 (L57 = Lw - L56 the other way).
// Model millimetres, y up; angles degrees counter-clockwise from +x, single
// precision as the tables keep them.
namespace loading_linkage {

struct Point {
    float x = 0, y = 0;
};

// The five points the work holder fixes to the coupler.
enum Holder { PlateCentre = 0, HookP7, HookP6, EyeP7, EyeP6, kHolders };

// A holder point kept relative to the coupler: its distance from P3 and its
// direction less the coupler direction e.
struct CouplerPoint {
    float dist = 0, angle = 0;
};

struct Linkage {
    // Dimensions.
    float Lw = 0, R1 = 0, R2 = 0, L1 = 0, L2 = 0, L56 = 0, L57 = 0;
    Point P1, P2;
    float A1_S = 0, A1_E = 0;  // crank angles at the start and the end
    // Reference direction of the work: -1 sets th0 anew at every solve
    // (the work then lies as at the start), 0 keeps it.
    int16_t refFlag = -1;
    float th0 = 0;

    // Position of the last solve.
    Point P3, P4, P5, P6, P7;
    float c23 = 0;  // distance P2-P3
    float e = 0;    // coupler direction P3 -> P4
    float d = 0;    // turn of the work, e - th0
    float ph = 0;   // work direction P6 -> P7 (180 while it lies as at the start)
    std::array<Point, kHolders> holder{};

    // Kept at A1_S and at A1_E.
    Point P6_S, P7_S, P6_E, P7_E;
    float ph_S = 0, ph_E = 0;

    std::array<CouplerPoint, kHolders> holderRel{};
};

// Boss radius of the levers and thickness of the work plate.
inline float bossRadius(float Lw) { return 0.03f * Lw; }

// Every point at crank angle A. The start and end values are kept when A is
// exactly A1_S or A1_E. A chain that cannot close lies folded (the angle at
// P3 0) or stretched (180), as the triangle routine gives it. False, with
// nothing changed, when the triangle P2-P3-P4 has a side that is not a
// positive length (P3 on P2, or a link of no length) or a value is not
// finite: there is no position to speak of.
bool Solve(Linkage& k, float A);

// Builds the holder points from the position of the last solve (the work
// lying as at the start), h = 0.03 Lw.
void buildHolders(Linkage& k);

// The sample linkage of the figures: Lw 1000, U12 979.423, V12 253.113,
// R1 300, R2 900, L1 450, L2 600, L56 200, A1_S -4.5, A1_E 172.2, with P1
// at the origin.
Linkage sampleLinkage();

}  // namespace loading_linkage
