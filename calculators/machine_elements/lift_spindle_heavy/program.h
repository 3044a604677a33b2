#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// lift_spindle_heavy: its name, as the executable is named, and its
// framework variant.
namespace lift_spindle_heavy {

inline constexpr fw::Program kProgram{"lift_spindle_heavy", fw::kStandardVariant};

}  // namespace lift_spindle_heavy
