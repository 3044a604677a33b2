#pragma once
#include "fw/program.h"

// strut_curve_overlay: its name, as the executable is named, and its
// framework variant (the larger entry tables).
namespace strut_curve_overlay {

inline constexpr fw::Program kProgram{"strut_curve_overlay", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace strut_curve_overlay
