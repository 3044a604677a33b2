#pragma once
#include "fw/program.h"

// sprocket_drive_general: its name, as the executable is named, and its
// framework variant (the standard one).
namespace sprocket_drive_general {

inline constexpr fw::Program kProgram{"sprocket_drive_general", fw::kStandardVariant};

}  // namespace sprocket_drive_general
