/*
 * Keeps the program's name and variant in one place for main and the start-up.
 */
#pragma once
#include "fw/program.h"

namespace anchor_pair_sizing {

inline constexpr fw::Program kProgram{"anchor_pair_sizing", fw::kStandardVariant};

}  // namespace anchor_pair_sizing
