#pragma once
#include "fw/program.h"

// axle_whirl_sizer: its name, as the executable is named, and its framework
// variant (the larger entry tables of the beam and shaft calculators).
namespace axle_whirl_sizer {

inline constexpr fw::Program kProgram{"axle_whirl_sizer", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace axle_whirl_sizer
