#pragma once
#include "fw/program.h"

// coldformed_profile_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace coldformed_profile_table {

inline constexpr fw::Program kProgram{"coldformed_profile_table", fw::kStandardVariant};

}  // namespace coldformed_profile_table
