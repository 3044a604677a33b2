#pragma once
#include "fw/program.h"

// cupped_washer_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace cupped_washer_table {

inline constexpr fw::Program kProgram{"cupped_washer_table", fw::kStandardVariant};

}  // namespace cupped_washer_table
