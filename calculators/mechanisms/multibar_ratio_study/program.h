#pragma once
#include "multibar_windows/ratio_study.h"

// multibar_ratio_study: its name, as the executable is named, and its
// edition of the ratio study window.
namespace multibar_ratio_study {

inline constexpr multibar_ratio::Edition kEdition{.program = {"multibar_ratio_study", fw::kStandardVariant}};

}  // namespace multibar_ratio_study
