#pragma once
#include "fw/program.h"

// hydraulic_actuator_sizes: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace hydraulic_actuator_sizes {

inline constexpr fw::Program kProgram{"hydraulic_actuator_sizes", fw::kStandardVariant};

}  // namespace hydraulic_actuator_sizes
