#pragma once
#include "fw/program.h"

// oblong_tube_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace oblong_tube_table {

inline constexpr fw::Program kProgram{"oblong_tube_table", fw::kStandardVariant};

}  // namespace oblong_tube_table
