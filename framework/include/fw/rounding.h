#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "fw/convert.h"

// Rounding, the signed fractional part, the digits of a number and the
// decimal counts. Arguments of any numeric type arrive as double (a single
// widens exactly); intermediate results are double; results declared
// single are float.
namespace fw {

// Developer prints of the digit counters (non-zero: on).
extern int16_t Debug_On;
// Where developer prints go: one developer line, its text starting at the
// given print column (later items of the line already laid out with
// blanks). Empty: developer prints are dropped.
extern std::function<void(double col, const std::string&)> debugPrintHook;

// Int(x * 10^n + 0.5) / 10^n: halves go up (-2.45 -> -2.4). Negative n
// rounds to tens, hundreds...
float Pround(double x, int n);
// Rounded to a multiple of 5 * 10^-n: n = 1 steps of .5, n = 0 steps of 5.
float Pround_5(double x, int n);
// Rounded to n significant digits, halves away from zero; 0 for n <= 0.
float Pround_Sig(double x, int n);
// Signed fractional part to five decimals (.909 stored as .90899998 gives
// .909; a fraction below about .000005 gives 0).
float Frac_Part(double x);

// Digit n of x as it reads in its number text: n > 0 the n-th decimal,
// n < 0 the |n|-th digit before the point counted from the right.
// x is taken as a single.
int16_t Keta_N(double x, int n);
// Number of characters after the point in the number text of x (single).
int16_t nKETA(double x);
// The largest nKETA over E_(ista..iend, j); 0 for an empty range.
int16_t nKETA_s_E(int ista, int iend, int j);

}  // namespace fw
