#pragma once
#include "fw/program.h"

// rocker_swing_sizer: its name, as the executable is named, and its
// framework variant.
namespace rocker_swing_sizer {

inline constexpr fw::Program kProgram{"rocker_swing_sizer", fw::kStandardVariant};

}  // namespace rocker_swing_sizer
