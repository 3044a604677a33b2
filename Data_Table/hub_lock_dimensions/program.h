#pragma once
#include "fw/program.h"

// hub_lock_dimensions: its name, as the executable is named, and its framework
// variant, for main.cpp and start-up alike.
namespace hub_lock_dimensions {

inline constexpr fw::Program kProgram{"hub_lock_dimensions", fw::kStandardVariant};

}  // namespace hub_lock_dimensions
