#pragma once
#include <array>
#include <string>

#include "pm/page.h"
#include "size_series/base_series.h"

// anchor_pair_sizing: a dimension Y of a standard part through two reference
// points (X1, Y1) and (X2, Y2): a straight line a·X + b, a power law a·X^b
// and an exponential a·e^(b·X) pass through both, each tabulated over a
// base series of standard sizes and drawn small in the window and on a full
// page of the second window.
namespace anchor_pair_sizing {

extern pm::Page Form1;
extern size_series::BaseSeries Series;

// Curve 1 the line, 2 the power law, 3 the exponential; a and b to three
// significant digits.
struct Curve {
    float a = 0, b = 0;
};
using Curves3 = std::array<Curve, 3>;
Curves3 anchorCurves(float X1, float Y1, float X2, float Y2);
// Y of curve k (1..3) at X, the exponential with e written 2.7182818.
float curveValue(const Curves3& c, int k, float X);

// The curves of the last calculation; the range of every tabulated value.
extern Curves3 Curves;
extern float Ymin, Ymax;
bool graphDrawable();

void Inp_Clear();
void Result_Clear();
void Inp_Next();
void inputRowEnter(int i);
void Calc();
void Draw_Full();
// optPrint(option): 1 the first page of the values, 2 the next one.
void showValuePage(int option);
void menu(int n);
void Sousa(const std::string& key);
void startUp();

}  // namespace anchor_pair_sizing
