#pragma once
#include "fw/program.h"

// overhang_member_response: its name, as the executable is named, and its framework
// variant (the larger load and result tables of the beam calculators).
namespace overhang_member_response {

inline constexpr fw::Program kProgram{"overhang_member_response", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace overhang_member_response
