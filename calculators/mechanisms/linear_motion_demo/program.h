#pragma once
#include "fw/program.h"

// linear_motion_demo: its name, as the executable is named, and its
// framework variant.
namespace linear_motion_demo {

inline constexpr fw::Program kProgram{"linear_motion_demo", fw::kStandardVariant};

}  // namespace linear_motion_demo
