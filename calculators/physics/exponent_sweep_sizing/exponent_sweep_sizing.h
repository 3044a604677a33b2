#pragma once
#include <array>
#include <string>

#include "pm/page.h"
#include "size_series/base_series.h"

// exponent_sweep_sizing: a dimension Y of a standard part as a smooth
// function of another dimension X. Ten power laws Y = a·X^b pass through
// one reference point (X1, Y1), b evenly spaced from b min to b max, each
// tabulated over a base series of standard sizes; the ten curves can be
// drawn on the second window.
namespace exponent_sweep_sizing {

extern pm::Page Form1;
extern size_series::BaseSeries Series;

inline constexpr int kCurves = 10;

// One curve: a to four and b to three significant digits; exactA is
// Y1 / X1^b before that rounding, from which a shorter text of a or of the
// curve's values is rounded (rounding the four digits again could move the
// last digit shown: 12345678 to 1.235E+07 to 1.24E+07).
struct Curve {
    float a = 0, b = 0;
    double exactA = 0;
};
// The ten curves through (X1, Y1): b_k = b min + (k - 1)(b max - b min)/9
// to 3 digits, a_k = Y1 / X1^b_k (in double) to 4 digits.
std::array<Curve, kCurves> sweepCurves(float X1, float Y1, float bMin, float bMax);
// Y of a curve at X, in single precision.
float curveValue(const Curve& c, float X);
// A value of the curve at X to `digits` significant digits, rounded once
// from the curve through the reference point itself.
float shortCurveValue(const Curve& c, float X, int digits);
// The label text of a coefficient: to 3 significant digits, rounded from
// `exact` (the value before it was stored shorter), or, between -1 and 1,
// as the coefficient table shows it, by the display rule at its 5 decimals,
// with its leading zero ("0.1598", "0.00156", "3.16E-06").
std::string coefficientText(float v, double exact);
inline std::string coefficientText(float v) { return coefficientText(v, v); }

// The curves of the last calculation and the range of their values.
extern std::array<Curve, kCurves> Curves;
extern float Ymin, Ymax;
// Whether the last calculation can be drawn: two different base values and
// Ymin below Ymax, both finite.
bool graphDrawable();

void Inp_Clear();
void Result_Clear();
void Inp_Next();
void inputRowEnter(int i);
void Calc();
void Draw_Graph();
// optPrint(option): 1 the first page of the values, 2 the next one.
void showValuePage(int option);
void menu(int n);
void Sousa(const std::string& key);
void startUp();

}  // namespace exponent_sweep_sizing
