#pragma once
#include "fw/program.h"

// cone_duo_total: its name, as the executable is named, and its framework
// variant.
namespace cone_duo_total {

inline constexpr fw::Program kProgram{"cone_duo_total", fw::kStandardVariant};

}  // namespace cone_duo_total
