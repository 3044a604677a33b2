#pragma once
#include "fw/program.h"
#include "pm/page.h"

// stroke_spindle_sizer: the catalog's rolled ball screws for a stroke, a
// load and a number of reciprocations, the load factor taken from the speed.
namespace stroke_spindle_sizer {

inline constexpr fw::Program kProgram{"stroke_spindle_sizer", fw::kStandardVariant};

// The main window: the stroke-screw window on this program's parameters.
extern pm::Page Form1;

}  // namespace stroke_spindle_sizer
