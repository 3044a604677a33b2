#pragma once

// Numbers shortened for narrow places: tables and labels that must hold
// the values of the largest inputs.
namespace fw {

// x cut to `digits` significant digits where its text (NumText) is in the
// exponent form, so that it prints shorter (8.385406E+07 -> 8.39E+07 for
// 3); a plain x, and any x for digits <= 0, as it is.
float ShortInExponentForm(float x, int digits);

}  // namespace fw
