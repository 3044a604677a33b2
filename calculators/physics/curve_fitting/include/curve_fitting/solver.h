#pragma once

// The linear solver of the fits, on the shared double table S_ (row j one
// equation: column 0 the right-hand side, columns 1..n the coefficients).
namespace curve_fitting {

// Normal equations of the design rows first..last of S_ for |n| unknowns,
// then Siki_Gauss: the unknowns in S_(0, 1..|n|).
void Siki_Seiki(int n, int first, int last);

// Solves the n equations in rows 1..n of S_ by a division-free elimination
// that cross-multiplies neighbouring rows, then back substitution: the
// unknowns in S_(0, 1..n), the triangular system in rows 1..n. An unknown
// without a pivot is 0. A product that overflows shows the "A_ = " message
// and returns; unknowns not yet solved keep what row 0 held.
void Siki_Gauss(int n);

}  // namespace curve_fitting
