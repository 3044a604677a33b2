#pragma once
#include "fw/program.h"

// carriage_roller_sizing: its name, as the executable is named, and its
// framework variant.
namespace carriage_roller_sizing {

inline constexpr fw::Program kProgram{"carriage_roller_sizing", fw::kStandardVariant};

}  // namespace carriage_roller_sizing
