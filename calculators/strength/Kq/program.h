#pragma once
#include "fw/program.h"

// Kq: its name, as the executable is named, and its framework variant, for
// main.cpp and start-up alike.
namespace Kq {

inline constexpr fw::Program kProgram{"Kq", fw::kStandardVariant};

}  // namespace Kq
