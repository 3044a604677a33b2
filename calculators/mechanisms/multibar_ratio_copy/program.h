#pragma once
#include "multibar_windows/ratio_study.h"

// multibar_ratio_copy: its name, as the executable is named, and its
// edition of the ratio study window: "今の条件" over the current values and
// the column headers 1 mm further right.
namespace multibar_ratio_copy {

inline constexpr multibar_ratio::Edition kEdition{
    .program = {"multibar_ratio_copy", fw::kStandardVariant}, .currentValuesHeader = true, .headerShift = 1};

}  // namespace multibar_ratio_copy
