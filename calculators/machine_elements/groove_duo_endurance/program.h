#pragma once
#include "fw/program.h"

// groove_duo_endurance: its name, as the executable is named, and its
// framework variant.
namespace groove_duo_endurance {

inline constexpr fw::Program kProgram{"groove_duo_endurance", fw::kStandardVariant};

}  // namespace groove_duo_endurance
