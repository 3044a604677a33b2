#pragma once
#include "fw/program.h"

// pinion_capacity_fit: its name, as the executable is named, and its
// framework variant (caption "name        title date        author"), for
// main.cpp and start-up alike.
namespace pinion_capacity_fit {

inline constexpr fw::Program kProgram{"pinion_capacity_fit", fw::variantWith(fw::preset::nameFirstCaption)};

}  // namespace pinion_capacity_fit
