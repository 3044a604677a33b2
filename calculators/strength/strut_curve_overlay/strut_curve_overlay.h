#pragma once
#include <string>

#include "omega_method/omega.h"
#include "pm/page.h"
#include "round_bar_rules/bar_window.h"

// strut_curve_overlay: for one solid round bar, whose diameter a scroll bar
// sets, and one end condition, the allowable axial load against the column
// length by five rules on one log-log graph: Euler capped at 23 and at 14
// kgf/mm^2, the maker's catalog formula (safety 2, capped at 14) and the
// omega method with safety 1 and 1.71. Gravitational units, loads in ton.
namespace strut_curve_overlay {

// The main window: two input rows, the end conditions, the diameter bar,
// the section table and the graph.
extern pm::Page Form1;

// The diameter bar vscD and its labels lblD.
extern const round_bar_rules::ValueBar kDiameterBar;

// Points of the sweep and number of rules compared.
inline constexpr int kSweepSteps = 40;
inline constexpr int kRules = 5;

// The sweep of a bar of diameter D (mm) with end factor n up to lMax: the
// lengths from 100 mm to L_end = Min(lMax, Sqr(n) 200 k) in kSweepSteps
// equal steps into D_(i, 0), the loads of the five rules (ton) into
// D_(i, 1..5), the count into D_(0, 0..5), and the smallest and largest load
// drawn into `range`. Returns L_end; no points when it is not above 100.
float sweep(float D, float n, float lMax, omega_method::LoadRange& range);

// A column length max that leaves no length above the sweep's start of
// 100 mm: its message ("L_min", "L_max") and true.
bool lengthRangeRefused(float lengthMax);

// The chosen end condition (1..4), 0 when none is.
int endCondition();

void Calc();
void Inp_Clear();
void Inp_Next();
void Sousa(const std::string& key);
void menu(int n);
// The allowable-stress page of cmdSk and the formula page of "Read Me".
void Sk_Page();
void Formula_Page();

}  // namespace strut_curve_overlay
