#pragma once

// The allowable load of a steel wheel rolling on a steel rail from the
// Brinell hardnesses of both, by an allowable contact stress
// Sc = 0.14 (Hr + Hw) - 7 (kgf/mm^2), the wheel counted at most 250 HB
// harder than the rail, and F = Dw Bw Sc^2 / 7340 (kgf).
namespace rail_tread_capacity {

// This program's Rockwell C to Brinell fit:
// HB = 48.05 e^(0.03961 HRC) + 134.2 to three figures (HRC 60: 652).
float HB_HRC(float HRC);

// The divisor of this program's load formula (kgf, mm, kgf/mm^2).
inline constexpr float kLoadDivisor = 7340;
// How much harder than the rail the wheel counts at most (HB).
inline constexpr float kWheelLead = 250;

struct RailRating {
    float Hr = 0, Hw = 0;  // HB, the wheel's capped
    float Sc = 0;          // kgf/mm^2, three figures
    float F = 0;           // kgf, three figures
};

// The rating of rail HRC, wheel HRC, wheel diameter Dw and width Bw (mm).
RailRating Calc_Rail(float railHRC, float wheelHRC, float Dw, float Bw);

// The allowable contact stress of rail hardness r and wheel hardness t
// (HB) in the stress table: 0 where the wheel is softer than the rail or
// more than 250 harder.
float stressCell(float r, float t);

// The stress table into R_: rows and columns 1..13 for 100, 150, .. 700 HB,
// the rail's in column 0, the wheel's as header line 1 of each column;
// Ri_MAX := 13.
void Fill_Stress_Table();

// A wheel diameter's line of the load graph: load per 10 mm of width
// (tons) from Sc 30 to 200, clipped to 0.1 .. 10 t.
struct LoadLine {
    float Sc1 = 0, L1 = 0, Sc2 = 0, L2 = 0;
};
LoadLine loadLine(float D);
// Load per 10 mm of width (tons) at Sc for diameter D, three figures.
float loadPer10mm(float D, float Sc);

}  // namespace rail_tread_capacity
