#pragma once
#include "fw/program.h"

// bracket_member_picker: its name, as the executable is named, and its
// framework variant (the larger load and result tables of the beam
// calculators), for main.cpp and start-up alike.
namespace bracket_member_picker {

inline constexpr fw::Program kProgram{"bracket_member_picker", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace bracket_member_picker
