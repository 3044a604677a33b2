#pragma once
#include "fw/program.h"

// box_tube_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace box_tube_table {

inline constexpr fw::Program kProgram{"box_tube_table", fw::kStandardVariant};

}  // namespace box_tube_table
