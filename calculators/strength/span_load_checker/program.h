#pragma once
#include "fw/program.h"

// span_load_checker: its name, as the executable is named, and its framework
// variant (the larger load and result tables of the beam calculators).
namespace span_load_checker {

inline constexpr fw::Program kProgram{"span_load_checker", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace span_load_checker
