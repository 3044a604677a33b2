#pragma once
#include "fw/program.h"

// equal_leg_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace equal_leg_table {

inline constexpr fw::Program kProgram{"equal_leg_table", fw::kStandardVariant};

}  // namespace equal_leg_table
