#pragma once
#include "fw/program.h"

// lifter_path_ranked: its name, as the executable is named.
namespace lifter_path_ranked {

inline constexpr fw::Program kProgram{"lifter_path_ranked", fw::kStandardVariant};

}  // namespace lifter_path_ranked
