#pragma once
#include "fw/program.h"

// link_drive_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace link_drive_table {

inline constexpr fw::Program kProgram{"link_drive_table", fw::kStandardVariant};

}  // namespace link_drive_table
