#pragma once
#include "fw/program.h"

// cone_duo_search: its name, as the executable is named, and its framework
// variant.
namespace cone_duo_search {

inline constexpr fw::Program kProgram{"cone_duo_search", fw::kStandardVariant};

}  // namespace cone_duo_search
