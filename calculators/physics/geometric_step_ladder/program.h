#pragma once
#include "fw/program.h"

// geometric_step_ladder: its name, as the executable is named, on the
// standard framework variant.
namespace geometric_step_ladder {

inline constexpr fw::Program kProgram{"geometric_step_ladder", fw::kStandardVariant};

}  // namespace geometric_step_ladder
