/*
 * Ties the program's name to the framework variant startUp passes on.
 */
#pragma once
#include "fw/program.h"

namespace exponent_sweep_sizing {

inline constexpr fw::Program kProgram{"exponent_sweep_sizing", fw::kStandardVariant};

}  // namespace exponent_sweep_sizing
