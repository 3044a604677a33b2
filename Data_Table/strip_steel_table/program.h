#pragma once
#include "fw/program.h"

// strip_steel_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace strip_steel_table {

inline constexpr fw::Program kProgram{"strip_steel_table", fw::kStandardVariant};

}  // namespace strip_steel_table
