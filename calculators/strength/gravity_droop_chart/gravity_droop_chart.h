#pragma once
#include <cstdint>
#include <string>

#include "pm/page.h"

// gravity_droop_chart: for every size of a steel-section family, the lengths
// at which its own weight deflects it 1 mm and 200 mm, as a cantilever (free
// end) and simply supported (mid-span); listed, and charted on log-log axes
// of deflection against length (gravitational units: kg/m, cm^4, m, mm).
namespace gravity_droop_chart {

// The main window: family choice, result table, graph-kind choice.
extern pm::Page Form1;
// The graph page.
extern pm::Page Form2;

// The family computed (1..9, the optZAI index; 0 none) and the beam kind of
// the graph (1 cantilever, 2 simply supported; 0 none).
extern int16_t ZAI;
extern int16_t Hari;

// Target deflections, mm.
inline constexpr float kD1 = 1;
inline constexpr float kD2 = 200;
// Constants of the self-weight deflection in these units: deflection (mm)
// = Ww L^4 / (c Ix) with c = 8 E 1e-5 (cantilever) or (384 / 5) E 1e-5
// (simply supported), E = 21000 kgf/mm^2.
inline constexpr double kCantilever = 1.68;
inline constexpr double kSimplySupported = 16.13;

// The longest length charted, m: 30 for the H-sections, else 10.
float lengthCap(int zai);
// The length (m) at which a section of Ix (cm^4) and Ww (kg/m) deflects d
// (mm) under its own weight; 0 for a section without weight or stiffness.
float droopLength(double c, float Ix, float Ww, float d);

// optZAI(zai) Click: the family's sizes into R_ / R_Txt, listed.
void Calc_ZAI(int zai);
// The result table; `totals` adds a row of the sums of columns 3, 5, 6.
void Print_R(int flag, int totals);
// optHari(hari) Click: the graph of beam kind hari on Form2.
void Draw_Graph(int hari);
// The graph's pen of row `row`, the label at its upper end and its leader
// (length mm, angle degrees).
float rowPen(int row);
std::string rowLabel(int zai, int row);
void rowLeader(int zai, int hari, int row, float& length, float& angle);
// optUse(i) Click: row i adopted and the table listed with its totals.
void Adopt(int i);

void Clr_Input();
void Sousa(const std::string& key);
void Read_Me();
void menu(int n);

}  // namespace gravity_droop_chart
