#pragma once
#include "fw/program.h"
#include "pm/page.h"

// hollow_box_struts: allowable axial load of every square pipe of the catalog used as a column,
// against the column length, by the omega method.
namespace hollow_box_struts {

inline constexpr fw::Program kProgram{"hollow_box_struts", fw::kStandardVariant};

// The main window: the strut chart on this program's parameters.
extern pm::Page Form1;

}  // namespace hollow_box_struts
