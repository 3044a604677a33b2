#pragma once

// The curve the curve-fitting module left in the shared result table R_:
// its kind code in R_(0, 0), read digit by digit, and its coefficients in
// the row of the kind.
//   tens 1, units k (1..5): Y = R_(k,1) X^5 + R_(k,2) X^4 + ... + R_(k,6)
//   other tens, units 1: Y = a X^b          units 2: Y = a X^b + c
//               units 3: Y = a e^(b X)      units 4: Y = a e^(b X) + c
//   (a, b, c in R_(m, 1..3), m the units digit); units 0: no curve;
//   any other code: Y = 0.
namespace graphs {

struct FitKind {
    int tens = 0, units = 0;
    bool none() const { return units == 0; }
    int code() const { return 10 * tens + units; }
};

FitKind fittedKind();

// Y of the fitted curve at X (NaN or infinite where the form has no value).
double fittedY(float X);

// Y at X of the polynomial of order k of R_, set by the module that fitted
// it when it evaluates the fit more exactly than R_'s 4-digit coefficients
// can (the curve-fitting engine: at 8-digit X they cancel to nothing);
// unset, fittedY evaluates R_.
extern double (*fittedPolynomialY)(int k, double X);

}  // namespace graphs
