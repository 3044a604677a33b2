#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// loader_geometry_hunt: its name, as the executable is named, and its
// framework variant.
namespace loader_geometry_hunt {

inline constexpr fw::Program kProgram{"loader_geometry_hunt", fw::kStandardVariant};

}  // namespace loader_geometry_hunt
