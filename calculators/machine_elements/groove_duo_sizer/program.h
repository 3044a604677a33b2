#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// groove_duo_sizer: its name, as the executable is named, and its
// framework variant: the caption and printed header carry no program date.
namespace groove_duo_sizer {

inline constexpr fw::Program kProgram{"groove_duo_sizer", fw::variantWith(fw::preset::noFileDate)};

}  // namespace groove_duo_sizer
