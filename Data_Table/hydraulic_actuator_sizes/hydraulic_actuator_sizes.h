#pragma once
#include "pm/page.h"

// hydraulic_actuator_sizes: the hydraulic-cylinder catalog, one page per
// construction type, each with a figure naming the columns, paged at a
// chosen display time with a pause button.
namespace hydraulic_actuator_sizes {

// The six pages from type 1; the sixth stays on the window.
void Print_Cyl();

// The viewer window.
extern pm::Page Form1;

}  // namespace hydraulic_actuator_sizes
