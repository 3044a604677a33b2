#pragma once
#include "fw/program.h"

// rail_carriage_sizer: its name, as the executable is named, and its
// framework variant.
namespace rail_carriage_sizer {

inline constexpr fw::Program kProgram{"rail_carriage_sizer", fw::kStandardVariant};

}  // namespace rail_carriage_sizer
