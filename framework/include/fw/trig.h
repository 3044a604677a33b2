#pragma once
#include "fw/number_text.h"

// Trigonometry in degrees, the inverse functions with their range checks,
// the direction of a vector, the common logarithm, and the least and
// largest of a few values. An argument out of range shows a message named
// after the function and ends the program.
namespace fw {

// The degree factor 0.017453292519943 is a little below pi/180, so
// SinD(30) is 0.49999999999999234 and CosD(90) 2.65e-14: callers round.
double SinD(double x);
double CosD(double x);
double TanD(double x);

// Arcsine and arccosine in degrees. A value beyond +-1 by less than 0.00001
// (rounding) is taken as +-1. AcsD is about 4.2e-6 degree above the exact
// arccosine (AcsD(0.5) = 60.0000042).
double AsnD(AnyNumber X);
double AcsD(AnyNumber X);
// Arcsine (X taken as a single) and arccosine in radians.
double Asn(double X);
double Acs(AnyNumber X);

// Direction of the vector (X, Y) in degrees, 0 <= result < 360, single
// precision. Both zero ends the program.
float AtnD(double X, double Y);

// 0.4342944819 * ln X, so Lgt(1000) = 2.999999999977537. X <= 0 ends the
// program (the older framework returns 0 after its message).
double Lgt(AnyNumber X);

// The first of the least (largest) values.
double Min2(double a, double b);
double Min3(double a, double b, double c);
double Min4(double a, double b, double c, double d);
double Min5(double a, double b, double c, double d, double e);
double Min6(double a, double b, double c, double d, double e, double f);
double Min7(double a, double b, double c, double d, double e, double f, double g);
double Min8(double a, double b, double c, double d, double e, double f, double g, double h);
double Max2(double a, double b);
double Max3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Max5(double a, double b, double c, double d, double e);
double Max6(double a, double b, double c, double d, double e, double f);
double Max7(double a, double b, double c, double d, double e, double f, double g);
double Max8(double a, double b, double c, double d, double e, double f, double g, double h);

}  // namespace fw
