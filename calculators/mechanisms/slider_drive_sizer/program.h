#pragma once
#include "fw/program.h"

// slider_drive_sizer: its name, as the executable is named, in the standard
// framework variant.
namespace slider_drive_sizer {

inline constexpr fw::Program kProgram{"slider_drive_sizer", fw::kStandardVariant};

}  // namespace slider_drive_sizer
