#pragma once
#include "fw/program.h"
#include "pm/page.h"

// hook_pull_helix: close-wound extension springs with hooks for a set tension and stroke, on the spring window.
namespace hook_pull_helix {

inline constexpr fw::Program kProgram{"hook_pull_helix", fw::kStandardVariant};

// The main window.
extern pm::Page Form1;

}  // namespace hook_pull_helix
