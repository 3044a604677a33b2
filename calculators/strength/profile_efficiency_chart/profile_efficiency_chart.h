#pragma once
#include <string>

#include "pm/page.h"

// profile_efficiency_chart: how efficiently six steel-section families carry
// bending: Zx and Ix per unit mass against the section height H, one curve
// per family on log-log axes.
namespace profile_efficiency_chart {

// The main window: the two chart buttons, the display-time bar, the side
// list of the SGP rows and the chart.
extern pm::Page Form1;

// The ranges the calculation leaves for the charts.
struct Ranges {
    float Hmin = 100, Hmax = 0;
    float IxMin = 10000, IxMax = .0001f;  // Ix / Ww
    float ZxMin = 10000, ZxMax = .0001f;  // Zx / Ww
};
extern Ranges Range;
// The display interval in seconds (vscT_Wait / 10, or the hidden options).
extern float T_Wait;

// The calculation: D_ filled with H, Ix/Ww and Zx/Ww of every size taken
// (angles and SGP pipes from H 40 up; the catalog itself unchanged), the
// ranges, and the SGP rows in the side list.
void Calc();
// The two charts: 1 Ix / Ww, 2 Zx / Ww (cmdGraph(index) Click).
void showGraph(int index);
void Graph_Ix();
void Graph_Zx();

void Sousa(const std::string& key);
void Clr_Input();
void Read_Me();
void menu(int n);
// optUse(i) Click: row i adopted and the result list printed again.
void adopt(int i);
// The result lister: R_ rows 1..Ri_MAX with their adopt options when
// `withOptions`; without rows, its message. Returns whether it printed.
bool Print_R(int withOptions);

}  // namespace profile_efficiency_chart
