#pragma once
#include "fw/program.h"
#include "pm/page.h"

// axial_press_helix: helical compression springs of round wire for a set force and stroke, on the spring window.
namespace axial_press_helix {

inline constexpr fw::Program kProgram{"axial_press_helix", fw::kStandardVariant};

// The main window.
extern pm::Page Form1;

}  // namespace axial_press_helix
