#pragma once
#include "fw/program.h"

// brace_rotation_stiffness: its name, as the executable is named, and its
// framework variant.
namespace brace_rotation_stiffness {

inline constexpr fw::Program kProgram{"brace_rotation_stiffness", fw::kStandardVariant};

}  // namespace brace_rotation_stiffness
