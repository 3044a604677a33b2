#pragma once
#include "fw/program.h"

// spherical_eye_table: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace spherical_eye_table {

// Its caption shows no program date.
inline constexpr fw::Program kProgram{"spherical_eye_table", fw::variantWith(fw::preset::noFileDate)};

}  // namespace spherical_eye_table
