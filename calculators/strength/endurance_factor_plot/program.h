#pragma once
#include "fw/program.h"

// endurance_factor_plot: its name, as the executable is named, and its
// framework variant (the larger entry tables; no program date).
namespace endurance_factor_plot {

inline constexpr fw::Program kProgram{"endurance_factor_plot",
                                      fw::variantWith(fw::preset::largeEntryTables, fw::preset::noFileDate)};

}  // namespace endurance_factor_plot
