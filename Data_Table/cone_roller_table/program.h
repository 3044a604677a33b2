#pragma once
#include "fw/program.h"

// cone_roller_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace cone_roller_table {

inline constexpr fw::Program kProgram{"cone_roller_table", fw::kStandardVariant};

}  // namespace cone_roller_table
