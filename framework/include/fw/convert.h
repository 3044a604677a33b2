#pragma once
#include <cstdint>

// Conversions between the numeric types that never have undefined
// behaviour, whatever the value.
namespace fw {

// A double as a single: beyond the single range the infinity of its sign;
// NaN stays NaN.
float CSng(double x);

// A double as a 16-bit integer: nearest, halves to even (banker's rounding),
// clamped to -32768..32767; NaN gives 0.
int16_t CInt(double x);

// Fix (toward zero) as a 64-bit integer, clamped; NaN gives 0.
long long FixLong(double x);

}  // namespace fw
