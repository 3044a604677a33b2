#pragma once
#include <array>
#include <string>

#include "pm/page.h"

// flat_lever_sizer: a flat steel plate standing on edge as a cantilever arm
// with a load at its free end. For every commercial thickness T it gives
// the height from the allowable bending stress and from the allowed tip
// deflection, and lists the thicknesses that meet the slenderness limit
// and H <= 12.5 T (gravitational units: kgf, mm, kgf/mm^2, E 21000).
namespace flat_lever_sizer {

// The main window: five input rows, the result table, the sketch.
extern pm::Page Form1;

// The inputs of the last calculation: end load kg, arm length mm, allowable
// stress kgf/mm^2, deflection ratio, largest slenderness.
extern float W, L, Sa, Dr, Lam;
// Display interval of the display-time options, s.
extern float T_Wait;

// Commercial plate thicknesses, mm, ascending.
inline constexpr std::array<float, 18> kThicknesses{3.2f, 4.5f, 6,  9,  12, 16, 19, 22, 25,
                                                    28,   32,   40, 45, 50, 60, 70, 80, 90};
// Page position of the result table, mm.
inline constexpr float kTblX = 25, kTblY = 70;

// The thickness at which a rectangle's least radius of gyration T / Sqr(12)
// gives slenderness lam over length l.
float requiredThickness(float l, float lam);
// The height of the thinnest accepted thickness (0 when none is): rows
// T, Hs, Hd, H into O_(1..n, 1..4), Ri_MAX = n. A 0 in sa, dr or lam is
// replaced by 14, 300, 250. With Debug_On -1 the table and its notes go
// on PubObj; no accepted thickness: its message.
float H_Arm_1(float& w, float& l, float& sa, float& dr, float& lam);
// The result table of O_ rows 1..Ri_MAX on PubObj.
void Print_R(int flag);

void Calc();
void Graph_Arm();
void Clr_Input();
void Next_Input();
void inputRowEnter(int i);
void Adopt(int i);
void Sousa(const std::string& key);
void menu(int n);

}  // namespace flat_lever_sizer
