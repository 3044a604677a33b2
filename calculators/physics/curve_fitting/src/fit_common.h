#pragma once
#include <string>

// What the polynomial and the log-type fits share.
namespace curve_fitting::detail {

// log10 e, the factor that turns X into the common logarithm of e^X.
inline constexpr double kLog10e = 0.4342944819;

// "デ－タ個数 =  N  Ista =  i  Iend =  j", the point-count message.
std::string pointCountText(int N, int Ista, int Iend);

// A coefficient as R_ keeps it: 4 significant digits; one that is not a
// number (a fit through points of one X) is kept as 0.
float round4(double x);

// Header row 0 of R_ and the titles of R_Txt.
void writeHeader(int kind, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax, const std::string& xTitle,
                 const std::string& upperTitle);

}  // namespace curve_fitting::detail
