#pragma once
#include "fw/program.h"

// strut_equation_review: its name, as the executable is named, and its
// framework variant (the larger entry tables).
namespace strut_equation_review {

inline constexpr fw::Program kProgram{"strut_equation_review", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace strut_equation_review
