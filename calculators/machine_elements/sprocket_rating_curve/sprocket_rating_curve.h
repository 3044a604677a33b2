#pragma once
#include <string>

#include "pm/page.h"

// sprocket_rating_curve: the transmission capacity PM of an RS roller chain
// for the chain No., strands, teeth and speed of the small sprocket chosen
// with option buttons and scroll bars, and a reference table comparing, for
// every chain No., PM with the power its maximum allowable load carries at
// the same sprocket and speed. Gravitational units. Once a chain No. is
// chosen every change recalculates the whole page at once.
namespace sprocket_rating_curve {

// The main window: no input rows, only options and scroll bars.
extern pm::Page Form1;

// The comparison table uses at most this speed (rpm): the largest speed
// of the fits of chain Nos 200 and 240.
inline constexpr float kComparisonSpeedMax = 350;

// Chain No. chosen (0 until one is), strands and their factor, teeth and
// speed of the small sprocket, the speed range of the chain, PM (kW) and
// the rows of the comparison table.
extern int Chain_No;
extern int Retu;
extern float Kr;
extern int Z;
extern float N;
extern float Nmin, Nmax;
extern float PM;
extern int Comparison_Rows;

// The page back to its empty state; with a chain No. still chosen it
// computes again at once.
void Re_Input();
// The small step of the speed bar from the step options, then the
// calculation when a chain No. is chosen, else the guidance "No".
void Re_Calc_Step();
// The capacity, the result labels and the comparison table.
void Calc_PM();
void Sousa(const std::string& key);
void menu(int n);
// The read-me page and, in guidance mode, the coefficient sheet.
void Read_Me_PM();
void Print_Coef();

// The lines of the coefficient sheet: the header, one line per chain No.
// and one per strand count.
extern const char* const kCoefHeader;
extern const char* const kCoefLines[13];
extern const char* const kStrandLines[6];

}  // namespace sprocket_rating_curve
