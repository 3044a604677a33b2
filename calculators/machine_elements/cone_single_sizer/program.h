#pragma once
#include "fw/program.h"

// cone_single_sizer: its name, as the executable is named, and its
// framework variant.
namespace cone_single_sizer {

inline constexpr fw::Program kProgram{"cone_single_sizer", fw::kStandardVariant};

}  // namespace cone_single_sizer
