#pragma once
#include "fw/program.h"

// motion_formula_sheet: its name, as the executable is named, and its
// framework variant (the caption with four blanks; the program date from
// the project file that bears its name).
namespace motion_formula_sheet {

inline constexpr fw::Program kProgram{"motion_formula_sheet",
                                      fw::variantWith(fw::preset::fourBlankCaption, fw::preset::projectFileDate)};

}  // namespace motion_formula_sheet
