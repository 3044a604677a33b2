#pragma once
#include "fw/program.h"
#include "pm/page.h"

// platform_screw_drive: the screw lift actuator window on this program's
// parameters.
namespace platform_screw_drive {

inline constexpr fw::Program kProgram{"platform_screw_drive", fw::kStandardVariant};

// The main window.
extern pm::Page Form1;

}  // namespace platform_screw_drive
