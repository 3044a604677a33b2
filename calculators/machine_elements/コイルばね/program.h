#pragma once
#include "fw/program.h"

// コイルばね: its name, as the executable is named, and its framework variant.
namespace coil_spring_chart {

inline constexpr fw::Program kProgram{"コイルばね", fw::kStandardVariant};

}  // namespace coil_spring_chart
