#pragma once
#include "fw/program.h"
#include "pm/page.h"

// circular_tube_struts: allowable axial load of the round pipes of one series (SGP, Sch 80, Sch 160)
// used as columns, against the column length, by the omega method.
namespace circular_tube_struts {

inline constexpr fw::Program kProgram{"circular_tube_struts", fw::kStandardVariant};

// The main window: the strut chart on this program's parameters.
extern pm::Page Form1;

}  // namespace circular_tube_struts
