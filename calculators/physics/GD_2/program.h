#pragma once
#include "fw/program.h"

// GD_2: its name, as the executable is named, and its framework variant.
namespace gd_2 {

inline constexpr fw::Program kProgram{"GD_2", fw::kStandardVariant};

}  // namespace gd_2
