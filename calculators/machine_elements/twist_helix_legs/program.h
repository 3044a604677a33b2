#pragma once
#include "fw/program.h"
#include "pm/page.h"

// twist_helix_legs: torsion coil springs with two loaded legs for a lever
// preloaded with a moment and swung through an angle, on the spring window.
namespace twist_helix_legs {

inline constexpr fw::Program kProgram{"twist_helix_legs", fw::kStandardVariant};

// The main window.
extern pm::Page Form1;

// The explanatory figure of a torsion spring, drawn after clearing the page
// and the adopt buttons.
void Fig_Nejiri();
// The read-me page: the formulas checked on one spring.
void Read_Me_Check();

}  // namespace twist_helix_legs
