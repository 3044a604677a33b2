#pragma once
#include "pm/page.h"

// lead_spindle_table: the maker's rolled ball screws (Bsc_) sorted by outer
// diameter, in two pages three seconds apart; the pause button holds a page.
namespace lead_spindle_table {

// The display routine: both pages, the second left on the window.
void Print_Screw_Pages();

// The viewer window.
extern pm::Page Form1;

}  // namespace lead_spindle_table
