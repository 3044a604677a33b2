#pragma once
#include "fw/program.h"

// lead_spindle_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace lead_spindle_table {

inline constexpr fw::Program kProgram{"lead_spindle_table", fw::kStandardVariant};

}  // namespace lead_spindle_table
