#pragma once
#include "fw/program.h"

// groove_medium_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace groove_medium_table {

inline constexpr fw::Program kProgram{"groove_medium_table", fw::kStandardVariant};

}  // namespace groove_medium_table
