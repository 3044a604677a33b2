#pragma once
#include "fw/program.h"

// multi_support_girder: its name, as the executable is named, and its
// framework variant (the larger load and result tables of the beam
// calculators), for main.cpp and start-up alike.
namespace multi_support_girder {

inline constexpr fw::Program kProgram{"multi_support_girder", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace multi_support_girder
