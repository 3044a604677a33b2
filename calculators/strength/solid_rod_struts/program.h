#pragma once
#include "fw/program.h"
#include "pm/page.h"

// solid_rod_struts: allowable axial load of solid round bars from D min to D max used as
// columns, against the column length from L min to L max, by the omega method.
namespace solid_rod_struts {

inline constexpr fw::Program kProgram{"solid_rod_struts", fw::kStandardVariant};

// The main window: the strut chart on this program's parameters.
extern pm::Page Form1;

}  // namespace solid_rod_struts
