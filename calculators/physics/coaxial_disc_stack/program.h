#pragma once
#include "fw/program.h"

// coaxial_disc_stack: its name, as the executable is named, and the
// standard framework (caption "yy/mm/dd  author     name の Form1 ...").
namespace coaxial_disc_stack {

inline constexpr fw::Program kProgram{"coaxial_disc_stack", fw::kStandardVariant};

}  // namespace coaxial_disc_stack
