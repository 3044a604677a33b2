#pragma once
#include "fw/program.h"

// euler_member_picker: its name, as the executable is named, for main.cpp
// and start-up alike.
namespace euler_member_picker {

inline constexpr fw::Program kProgram{"euler_member_picker", fw::kStandardVariant};

}  // namespace euler_member_picker
