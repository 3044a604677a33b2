#pragma once
#include "pm/page.h"

// cycloidal_drive_plot: the maker's cycloidal reducers in gravitational
// units. The parallel-shaft reducers with motor (RedM_) page by in five
// pages held for the display time the user picks; the flange-mounted ones
// with brake motor (RedMB_V_) follow and stay. The graph button draws the
// parallel-shaft ratings as log-log graphs on the second window.
namespace cycloidal_drive_plot {

// The viewer window.
extern pm::Page Form1;

// The five rating pages, then the dimension table and the graph button.
void Print_Red_Tables();
// Torque against speed for every motor power, then speed against ratio,
// one page per motor power, on the second window (3 s per step).
void Graph_RedM();

}  // namespace cycloidal_drive_plot
