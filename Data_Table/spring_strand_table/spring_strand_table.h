#pragma once
#include "pm/page.h"

// spring_strand_table: the spring wire table SWP_ (diameters, tensile
// strengths and allowable bending stresses of four grades, section
// properties) on two pages of three seconds.
namespace spring_strand_table {

// The two pages, each held 3 s; the pause button shows during the first.
void Print_SWP();

// The viewer window.
extern pm::Page Form1;

}  // namespace spring_strand_table
