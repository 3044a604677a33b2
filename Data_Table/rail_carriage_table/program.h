#pragma once
#include "fw/program.h"

// rail_carriage_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace rail_carriage_table {

inline constexpr fw::Program kProgram{"rail_carriage_table", fw::kStandardVariant};

}  // namespace rail_carriage_table
