#pragma once
#include "fw/program.h"

// sprocket_rating_curve: its name, as the executable is named, and its
// framework variant (the standard one).
namespace sprocket_rating_curve {

inline constexpr fw::Program kProgram{"sprocket_rating_curve", fw::kStandardVariant};

}  // namespace sprocket_rating_curve
