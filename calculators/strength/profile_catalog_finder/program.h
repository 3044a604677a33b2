#pragma once
#include "fw/program.h"

// profile_catalog_finder: its name, as the executable is named, and its
// framework variant (the larger entry and result tables of the beam
// calculators), for main.cpp and start-up alike.
namespace profile_catalog_finder {

inline constexpr fw::Program kProgram{"profile_catalog_finder", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace profile_catalog_finder
