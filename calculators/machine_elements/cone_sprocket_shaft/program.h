#pragma once
#include "fw/program.h"

// cone_sprocket_shaft: its name, as the executable is named, and its framework
// variant.
namespace cone_sprocket_shaft {

inline constexpr fw::Program kProgram{"cone_sprocket_shaft", fw::kStandardVariant};

}  // namespace cone_sprocket_shaft
