#pragma once
#include "fw/program.h"

// groove_single_sizer: its name, as the executable is named, and its
// framework variant.
namespace groove_single_sizer {

inline constexpr fw::Program kProgram{"groove_single_sizer", fw::kStandardVariant};

}  // namespace groove_single_sizer
