#pragma once
#include "fw/program.h"

// wide_flange_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace wide_flange_table {

inline constexpr fw::Program kProgram{"wide_flange_table", fw::kStandardVariant};

}  // namespace wide_flange_table
