#pragma once
#include "fw/program.h"

// solid_rod_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace solid_rod_table {

inline constexpr fw::Program kProgram{"solid_rod_table", fw::kStandardVariant};

}  // namespace solid_rod_table
