#pragma once
#include "fw/program.h"

// axle_multiload_sizer: its name, as the executable is named, and its
// framework variant.
namespace axle_multiload_sizer {

inline constexpr fw::Program kProgram{"axle_multiload_sizer", fw::variantWith(fw::preset::largeEntryTables)};

}  // namespace axle_multiload_sizer
