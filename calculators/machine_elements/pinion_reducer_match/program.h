#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// pinion_reducer_match: its name, as the executable is named; the standard
// framework variant (dated by its own executable).
namespace pinion_reducer_match {

inline constexpr fw::Program kProgram{"pinion_reducer_match", fw::kStandardVariant};

}  // namespace pinion_reducer_match
