#pragma once
#include "fw/program.h"

// groove_series_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace groove_series_table {

inline constexpr fw::Program kProgram{"groove_series_table", fw::kStandardVariant};

}  // namespace groove_series_table
