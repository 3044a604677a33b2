#pragma once
#include "fw/program.h"
#include "fw/variant.h"

// spherical_eye_rating: its name, as the executable is named, and its
// framework variant (caption with four blanks, dated by its project file).
namespace spherical_eye_rating {

inline constexpr fw::Program kProgram{"spherical_eye_rating",
                                      fw::variantWith(fw::preset::fourBlankCaption, fw::preset::projectFileDate)};

}  // namespace spherical_eye_rating
