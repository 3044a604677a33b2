#pragma once
#include "fw/program.h"
#include "fw/variant.h"
#include "pm/page.h"

// stroke_spindle_factor: the earlier build of the stroke-screw sizer, the
// load factor chosen by the user from the speed class (older framework).
namespace stroke_spindle_factor {

inline constexpr fw::Program kProgram{"stroke_spindle_factor", fw::variantWith(fw::preset::olderEditionWithOlderPen)};

// The main window: the stroke-screw window on this program's parameters.
extern pm::Page Form1;

}  // namespace stroke_spindle_factor
