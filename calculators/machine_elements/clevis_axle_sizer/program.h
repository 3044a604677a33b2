#pragma once
#include "fw/program.h"

// clevis_axle_sizer: its name, as the executable is named, and its
// framework variant.
namespace clevis_axle_sizer {

inline constexpr fw::Program kProgram{"clevis_axle_sizer", fw::kStandardVariant};

}  // namespace clevis_axle_sizer
