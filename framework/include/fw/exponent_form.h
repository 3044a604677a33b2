#pragma once

// Numbers shortened for narrow places: tables and labels that must hold
// the values of the largest inputs.
namespace fw {

// x cut to `digits` significant digits where its text (NumText) is in the
// exponent form, so that it prints shorter (8.385406E+07 -> 8.39E+07 for
// 3); a plain x, and any x for digits <= 0, as it is.
float ShortInExponentForm(float x, int digits);

// x as a number column of `decimals` decimals prints it, or to `digits`
// significant digits where those decimals would leave fewer of a non-zero x
// below 1 (2.76E-07 at 5 decimals to 3 digits rather than 0; .0518 at 1
// decimal rather than .1; 1.234 at 1 decimal stays 1.2).
float KeepSignificant(float x, int decimals, int digits);
// Decimals a number column needs to print KeepSignificant(x, decimals,
// digits) without rounding it again; at least `decimals`.
int DecimalsToKeep(float x, int decimals, int digits);

}  // namespace fw
