#pragma once
#include "fw/program.h"

// ordinary_tube_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace ordinary_tube_table {

inline constexpr fw::Program kProgram{"ordinary_tube_table", fw::kStandardVariant};

}  // namespace ordinary_tube_table
