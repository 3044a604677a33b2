#pragma once
#include "fw/program.h"

// fastener_size_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace fastener_size_table {

inline constexpr fw::Program kProgram{"fastener_size_table", fw::kStandardVariant};

}  // namespace fastener_size_table
