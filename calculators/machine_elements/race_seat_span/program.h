#pragma once
#include "fw/program.h"

// race_seat_span: its name, as the executable is named, and its framework
// variant.
namespace race_seat_span {

inline constexpr fw::Program kProgram{"race_seat_span", fw::kStandardVariant};

}  // namespace race_seat_span
