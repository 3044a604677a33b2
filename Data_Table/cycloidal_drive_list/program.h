#pragma once
#include "fw/program.h"

// cycloidal_drive_list: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace cycloidal_drive_list {

inline constexpr fw::Program kProgram{"cycloidal_drive_list", fw::kStandardVariant};

}  // namespace cycloidal_drive_list
