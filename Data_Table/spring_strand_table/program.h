#pragma once
#include "fw/program.h"

// spring_strand_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace spring_strand_table {

inline constexpr fw::Program kProgram{"spring_strand_table", fw::kStandardVariant};

}  // namespace spring_strand_table
