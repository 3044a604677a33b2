#pragma once
#include "fw/program.h"

// multibar_given_dims: its name, as the executable is named, and its
// framework variant.
namespace multibar_given_dims {

inline constexpr fw::Program kProgram{"multibar_given_dims", fw::kStandardVariant};

}  // namespace multibar_given_dims
