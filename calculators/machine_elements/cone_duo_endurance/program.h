#pragma once
#include "fw/program.h"

// cone_duo_endurance: its name, as the executable is named, and its framework
// variant.
namespace cone_duo_endurance {

inline constexpr fw::Program kProgram{"cone_duo_endurance", fw::kStandardVariant};

}  // namespace cone_duo_endurance
