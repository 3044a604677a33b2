#pragma once
#include "fw/program.h"

// lifter_path_sweep: its name, as the executable is named.
namespace lifter_path_sweep {

inline constexpr fw::Program kProgram{"lifter_path_sweep", fw::kStandardVariant};

}  // namespace lifter_path_sweep
