#pragma once
#include "fw/program.h"

// thickest_wall_tube: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace thickest_wall_tube {

inline constexpr fw::Program kProgram{"thickest_wall_tube", fw::kStandardVariant};

}  // namespace thickest_wall_tube
