#pragma once
#include "fw/program.h"
#include "pm/page.h"

// plate_strip_struts: allowable axial load of the catalog flat bars of one thickness used as
// columns, against the column length up to 5000 mm, by the omega method.
namespace plate_strip_struts {

inline constexpr fw::Program kProgram{"plate_strip_struts", fw::kStandardVariant};

// The main window: the strut chart on this program's parameters.
extern pm::Page Form1;

}  // namespace plate_strip_struts
