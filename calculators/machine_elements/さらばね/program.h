#pragma once
#include "fw/program.h"

// さらばね: its name, as the executable is named, and its framework variant.
namespace disc_spring_chart {

inline constexpr fw::Program kProgram{"さらばね", fw::kStandardVariant};

}  // namespace disc_spring_chart
