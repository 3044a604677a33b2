#pragma once
#include "fw/program.h"

// wheel_rim_fatigue: its name, as the executable is named, and its
// framework variant.
namespace wheel_rim_fatigue {

inline constexpr fw::Program kProgram{"wheel_rim_fatigue", fw::kStandardVariant};

}  // namespace wheel_rim_fatigue
