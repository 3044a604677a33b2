#pragma once
#include "fw/program.h"

// rolled_trough_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace rolled_trough_table {

inline constexpr fw::Program kProgram{"rolled_trough_table", fw::kStandardVariant};

}  // namespace rolled_trough_table
