#pragma once
#include "fw/program.h"

// flexure_case_workbench: its name, as the executable is named, and its
// framework variant (the larger load and result tables), for main.cpp and
// start-up alike.
namespace flexure_case_workbench {

inline constexpr fw::Program kProgram{"flexure_case_workbench", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace flexure_case_workbench
