#pragma once
#include "fw/program.h"

// rail_tread_capacity: its name, as the executable is named, and its
// framework variant (the caption with four blanks, no program date).
namespace rail_tread_capacity {

inline constexpr fw::Program kProgram{"rail_tread_capacity",
                                      fw::variantWith(fw::preset::fourBlankCaption, fw::preset::noFileDate)};

}  // namespace rail_tread_capacity
