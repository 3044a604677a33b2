#pragma once
#include "fw/program.h"

// turntable_mass_layout: its name, as the executable is named, and its
// framework variant (caption "name  title  yyyy/mm/dd  author").
namespace turntable_mass_layout {

inline constexpr fw::Program kProgram{"turntable_mass_layout", fw::variantWith(fw::preset::nameFirstCaption)};

}  // namespace turntable_mass_layout
