/*
 * Supplies the constant settings that prepare and solve branch on, so a difference between the
 * solvers is a changed value here and not a second code path. The SI pair counts row 0 as own
 * weight, stores sagging moments as positive and finds the extremes; the gravitational pair starts
 * at row 1, stores hogging as positive and leaves the extremes out. The order of the checks
 * matters, because the first one that fails ends the call.
 */
#pragma once
#include "edition.h"

// The four solvers side by side: everything that sets them apart.
namespace beam_core {

// clang-format off
inline constexpr Edition kBeam15SI{
    .shape = Shape::TwoSupports,
    .title = "Sub Beam_15_SI",
    .modulusTitle = "sub Beam_15_SI",
    .checks = {Check::Length, Check::Inertia, Check::LoadCount, Check::AllZero, Check::Modulus},
    .checkCount = 5,
    .modulus = {.digits = 3, .onlyZero = true, .below = 0, .replacement = 206000, .limit = 210000, .limitEnds = true},
    .inertiaName = "Ix24",
    .mainInertiaFromIx = false,
    .segmentDefaultOnlyZero = false,
    .segmentDefaultBelow = 0.1f,
    .typReportPrefix = nullptr,
    .unknownTypMessage = nullptr,
    .firstLoadRow = 0,
    .capsLoadCount = false,
    .momentSign = 1,
    .fillsShear = true,
    .rowZero = {.shear = false, .moment = false, .deflection = false, .slope = false, .reaction = true, .lastColumn = 5},
    .findsExtremes = true,
};

// Shear_ is neither cleared nor written here, so it keeps the values of an earlier two-support
// solve on the same model.
inline constexpr Edition kBeam45SI{
    .shape = Shape::Cantilever,
    .title = "Sub Beam_45_SI",
    .modulusTitle = "sub Beam_45_SI",
    .checks = {Check::Length, Check::Inertia, Check::LoadCount, Check::AllZero, Check::Modulus},
    .checkCount = 5,
    .modulus = {.digits = 3, .onlyZero = true, .below = 0, .replacement = 206000, .limit = 210000, .limitEnds = true},
    .inertiaName = "Ix45",
    .mainInertiaFromIx = false,
    .segmentDefaultOnlyZero = false,
    .segmentDefaultBelow = 0.1f,
    .typReportPrefix = nullptr,
    .unknownTypMessage = nullptr,
    .firstLoadRow = 0,
    .capsLoadCount = false,
    .momentSign = 1,
    .fillsShear = false,
    .rowZero = {.shear = false, .moment = true, .deflection = true, .slope = true, .reaction = true, .lastColumn = 2},
    .findsExtremes = true,
};

// With the modulus checked first, YM is rounded and written back even if a later check refuses the
// call. A modulus of 200 becomes 21000, while one above 22000 is refused with a message and the
// program goes on.
inline constexpr Edition kBeam15G{
    .shape = Shape::TwoSupports,
    .title = "Sub Beam_15",
    .modulusTitle = "Sub Beam_15",
    .checks = {Check::Modulus, Check::LoadCount, Check::Length, Check::Inertia, Check::TypReport},
    .checkCount = 5,
    .modulus = {.digits = 4, .onlyZero = false, .below = 250, .replacement = 21000, .limit = 22000, .limitEnds = false},
    .inertiaName = "Ix24",
    .mainInertiaFromIx = true,
    .segmentDefaultOnlyZero = true,
    .segmentDefaultBelow = 0,
    .typReportPrefix = "Typ   E_(",
    .unknownTypMessage = "in Beam_15     E_(i, 0)に Typ が指定してない",
    .firstLoadRow = 1,
    .capsLoadCount = true,
    .momentSign = -1,
    .fillsShear = true,
    .rowZero = {.shear = true, .moment = true, .deflection = true, .slope = true, .reaction = true, .lastColumn = 5},
    .findsExtremes = false,
};

// A limit of 0 switches the upper check off and 0 digits switches rounding off. Rows of no kind
// are skipped after the report, as there is no message to stop on, and Ei_MAX is left as it is
// even though rows past 30 are not read.
inline constexpr Edition kBeam45G{
    .shape = Shape::Cantilever,
    .title = "Sub Beam_45",
    .modulusTitle = "Sub Beam_45",
    .checks = {Check::Modulus, Check::LoadCount, Check::Length, Check::Inertia, Check::TypReport},
    .checkCount = 5,
    .modulus = {.digits = 0, .onlyZero = true, .below = 0, .replacement = 21000, .limit = 0, .limitEnds = false},
    .inertiaName = " Ix45",
    .mainInertiaFromIx = true,
    .segmentDefaultOnlyZero = true,
    .segmentDefaultBelow = 0,
    .typReportPrefix = "E_(",
    .unknownTypMessage = nullptr,
    .firstLoadRow = 1,
    .capsLoadCount = false,
    .momentSign = -1,
    .fillsShear = true,
    .rowZero = {.shear = true, .moment = true, .deflection = true, .slope = true, .reaction = true, .lastColumn = 2},
    .findsExtremes = false,
};
// clang-format on

}  // namespace beam_core
