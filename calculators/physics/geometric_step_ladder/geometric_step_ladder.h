#pragma once
#include <string>

#include "pm/page.h"

// geometric_step_ladder: the table of the preferred numbers of the series
// R5, R10, R20 and R40 from 1 to 10, one series per column, to look up or
// print. No inputs.
namespace geometric_step_ladder {

extern pm::Page Form1;

// The series of the four columns, column k = 1..4.
inline constexpr float kSeries[] = {5, 10, 20, 40};
inline constexpr int kColumns = 4;

// Builds the table in R_ (series k in R_(1.., k), its count in R_(0, k)),
// prints it and asks for a menu entry.
void Ref_Table();
// Prints rows 1..Ri_MAX of R_ with the column heads.
void Print_R();
void Form_Reset();
void Sousa(const std::string& key);
void menu(int n);

}  // namespace geometric_step_ladder
