#pragma once
#include "fw/program.h"

// multi_series_fitter: its name, as the executable is named, and its
// framework variant, for main.cpp and start-up alike.
namespace multi_series_fitter {

inline constexpr fw::Program kProgram{"multi_series_fitter", fw::kStandardVariant};

}  // namespace multi_series_fitter
