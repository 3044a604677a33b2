#pragma once

// Comparisons of sums and differences of numbers typed as decimals and held
// in single precision. Each typed value is off by up to half a unit of its
// last place (0.15 is held as 0.150000006), and a product or sum of them
// rounded to single again adds as much, so quantities the user typed to be
// equal (ramps that fill a stroke, a trip that fills the cycle) come out a
// few such units apart, either way. These treat operands within four units
// of single precision of the larger one as equal.
namespace fw {

// The allowance of the comparisons below for operands a and b.
double typedTolerance(double a, double b);

// a == b within typedTolerance.
bool typedEqual(double a, double b);
// a <= b within typedTolerance: false only when a is above b by more.
bool typedAtMost(double a, double b);

}  // namespace fw
