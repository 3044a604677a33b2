#pragma once
#include <string>
#include <vector>

#include "pm/page.h"

// コイルばね: for a stroke St and a mean coil diameter D, every spring wire
// of the chosen grade whose spring force at that stroke, K0 / N with N
// active turns, can lie within Fmin..Fmax for a turn count between the
// pitch-limited least count and Nmax; listed, and charted on log-log axes
// of force against turns (kgf, mm; G = 8000 kgf/mm^2 for every grade).
namespace coil_spring_chart {

struct ChartInputs {
    float St = 0, D = 0, Fmin = 0, Fmax = 0, Nmax = 0;
    int grade = 1;  // 1 SWPA, 2 SWPB, 3 SUS A, 4 SUS B
};

// One accepted wire: its line from the upper end (turns nUp, force fUp;
// the least turn count the pitch, Fmax or the stress Sa allows) to the
// lower end (nLow, fLow), three significant digits each.
struct ChartLine {
    int wireRow = 0;
    float d = 0, Sa = 0, nUp = 0, nLow = 0, fUp = 0, fLow = 0;
};

struct ChartResult {
    std::vector<ChartLine> lines;
    // The least pitch-limited turn count over the wires that can be wound
    // (0.72 D > d); 1000 when there is none.
    float Nlow = 1000;
};

// Why a chart cannot be drawn, or Ok.
enum class ChartRefusal { Ok, ForceRange, StrokeTooSmall };

inline constexpr float kShearModulus = 8000;
inline constexpr float kNoWire = 1000;

// The calculation over the spring-wire table SWP_ (loaded by the caller).
// A wire's line ends where its force stresses it to Sa (Wahl-corrected
// stress of the mean coil diameter D); a wire that is overstressed over
// the whole force range is left out.
ChartResult chartLines(const ChartInputs& in);
// The spring force that stresses a wire d on the coil D to Sa (kgf):
// Sa pi d^3 / (8 kT D), kT Wahl's factor of C = D / d.
float stressLimitedForce(float d, float D, float Sa);
// Fmin not below Fmax, or a least turn count that rounds to 0, leave the
// log-log chart without a range.
ChartRefusal refusal(const ChartInputs& in, const ChartResult& r);
// The X axis end: Nmax, or Nlow + 10 when Nlow is not below it.
float turnsAxisEnd(float Nlow, float Nmax);
// Every row needs a positive value single precision holds.
bool usableValue(float v);

inline constexpr const char* kForceRangeRefused = "ばね の 力 min は ばね の 力 max より 小さくして下さい";
inline constexpr const char* kStrokeRefused = "ｽﾄﾛ-ｸ が 小さすぎて 有効 巻き数 が 0 になります";

extern pm::Page Form1;

// The grade's column code of its tensile strength in SWP_ (0: none yet).
extern int jZAI;

void Calc();
void Print_R(int adopt);
void Reset_Bane();
void Inp_Opt_Next();
void Sousa(const std::string& key);
void Read_Me_Formula();
void menu(int n);
// The regula-falsi root finder the window carries, on e^x - 3x.
double SAGURI_Func(double x);
double Saguri_Check(double x1, double x2, double tol);

}  // namespace coil_spring_chart
