#pragma once
#include "fw/program.h"

// heavy_wall_tube: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace heavy_wall_tube {

inline constexpr fw::Program kProgram{"heavy_wall_tube", fw::kStandardVariant};

}  // namespace heavy_wall_tube
