#pragma once

// Critical (whirling) speeds, rpm, of a steel shaft on two supports; the
// same constants serve both unit editions. Results rounded to 3
// significant digits; a refused argument shows its message and gives 0.
namespace torsion {

// The shaft alone: span L_mm, diameter D_mm.
float Ncc_S(float L_mm, float D_mm);
// One mass W (kg) at L1 from the left support of span Ls, diameter Ds;
// needs 0 < L1 < Ls.
float Ncc_F(float W, float Ls, float L1, float Ds);
// The shaft with every mass of fw::D_ (count in D_(0, 0); row i: the mass
// in column 1, its distance from the left support in column 2), combined
// by Dunkerley's rule: 1/N^2 = 1/Ncc_S^2 + sum 1/Ncc_F^2. No masses: the
// shaft alone, after a notice.
float NccTotal(float Ls, float Ds);

}  // namespace torsion
