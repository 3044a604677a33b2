#pragma once
#include "fw/program.h"

// gravity_droop_chart: its name, as the executable is named, and its
// framework variant (the larger entry tables of the beam calculators).
namespace gravity_droop_chart {

inline constexpr fw::Program kProgram{"gravity_droop_chart", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace gravity_droop_chart
