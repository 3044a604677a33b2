#pragma once
#include "fw/program.h"

// twin_arm_trial: its name, as the executable is named, and its framework
// variant (the caption with four blanks, no program date).
namespace twin_arm_trial {

inline constexpr fw::Program kProgram{"twin_arm_trial",
                                      fw::variantWith(fw::preset::fourBlankCaption, fw::preset::noFileDate)};

}  // namespace twin_arm_trial
