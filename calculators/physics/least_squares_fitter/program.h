#pragma once
#include "fw/program.h"

// least_squares_fitter: its name and its framework variant (caption with the
// name first and the full date). fitter_mirror_copy runs the same program
// under this name.
namespace least_squares_fitter {

inline constexpr fw::Program kProgram{"least_squares_fitter", fw::variantWith(fw::preset::nameFirstCaption)};

}  // namespace least_squares_fitter
