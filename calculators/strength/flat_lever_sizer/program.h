#pragma once
#include "fw/program.h"

// flat_lever_sizer: its name, as the executable is named, and its framework
// variant (the larger entry tables of the beam calculators).
namespace flat_lever_sizer {

inline constexpr fw::Program kProgram{"flat_lever_sizer", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace flat_lever_sizer
