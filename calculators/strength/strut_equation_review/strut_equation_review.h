#pragma once
#include <string>

#include "pm/page.h"
#include "round_bar_rules/bar_window.h"

// strut_equation_review: for one solid round bar of diameter D and one
// column length L, both set with scroll bars, the allowable buckling stress
// and load by Euler's formula capped at the proportional limit, the critical
// stress and load of the maker's catalog formula (N/mm^2, kN) and the omega
// method with 18.55 kgf/mm^2, for the four end conditions side by side.
// Every figure to three significant digits. Gravitational units.
namespace strut_equation_review {

// The main window: two input rows, the length and diameter bars, the
// section table and the three blocks of the result table.
extern pm::Page Form1;

extern const round_bar_rules::ValueBar kLengthBar;
extern const round_bar_rules::ValueBar kDiameterBar;

// Rows of the result table: Euler 1..3, the maker's formula 4..6, the
// omega method 7..12.
inline constexpr int kTableRows = 12;

// The result table of a bar of diameter D at length L into O_(1..12, 1..4)
// with the row titles in O_Txt(r, 0).
void fillTable(float D, float L);

void Calc();
void Inp_Clear();
void Inp_Next();
void Sousa(const std::string& key);
void menu(int n);

}  // namespace strut_equation_review
