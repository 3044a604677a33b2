#pragma once
#include "fw/program.h"

// section_mass_tally: its name, as the executable is named, on the
// standard framework variant.
namespace section_mass_tally {

inline constexpr fw::Program kProgram{"section_mass_tally", fw::kStandardVariant};

}  // namespace section_mass_tally
