#pragma once
#include "fw/program.h"

// profile_efficiency_chart: its name, as the executable is named, and its
// framework variant (the pen keeps the page's fore colour; the caption in
// its four-blank form), for main.cpp and start-up alike.
namespace profile_efficiency_chart {

inline constexpr fw::Program kProgram{"profile_efficiency_chart",
                                      fw::variantWith(fw::preset::penKeepsForeColor, fw::preset::fourBlankCaption)};

}  // namespace profile_efficiency_chart
