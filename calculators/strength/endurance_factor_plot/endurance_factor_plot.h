#pragma once
#include <string>

#include "pm/page.h"

// endurance_factor_plot: the life factor Ef = 0.815 Life^0.046 that the
// omega-method buckling calculation uses, for required lives of 10^2 to
// 10^8 load cycles, listed beside a log-log graph. No inputs.
namespace endurance_factor_plot {

// The main window: the calculate button, the value list and the graph.
extern pm::Page Form1;

// Number of points: lives 10^2 .. 10^8.
inline constexpr int kPoints = 7;

// The required life of point i (1..kPoints), 10^(i + 1) cycles.
float lifeOf(int i);

void Calc();
void Inp_Clear();
// The page cleared, the value list emptied and the result controls hidden.
void Result_Clear();
void Sousa(const std::string& key);
void menu(int n);

}  // namespace endurance_factor_plot
