#pragma once
#include "fw/program.h"

// suspended_hoist_sprocket: its name, as the executable is named, and its
// framework variant (the standard one).
namespace suspended_hoist_sprocket {

inline constexpr fw::Program kProgram{"suspended_hoist_sprocket", fw::kStandardVariant};

}  // namespace suspended_hoist_sprocket
