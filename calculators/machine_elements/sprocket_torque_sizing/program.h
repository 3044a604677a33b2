#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// sprocket_torque_sizing: its name, as the executable is named, and its
// framework variant.
namespace sprocket_torque_sizing {

inline constexpr fw::Program kProgram{"sprocket_torque_sizing", fw::kStandardVariant};

}  // namespace sprocket_torque_sizing
