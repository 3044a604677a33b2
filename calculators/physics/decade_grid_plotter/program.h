#pragma once
#include "fw/program.h"

// decade_grid_plotter: its name, as the executable is named, on the
// standard framework variant.
namespace decade_grid_plotter {

inline constexpr fw::Program kProgram{"decade_grid_plotter", fw::kStandardVariant};

}  // namespace decade_grid_plotter
