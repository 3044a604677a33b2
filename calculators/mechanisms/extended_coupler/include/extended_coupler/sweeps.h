#pragma once
#include <functional>
#include <string>
#include <vector>

#include "extended_coupler/linkage.h"

// The two sweeps over the ratios of the extended-coupler linkage for one
// crank radius: the plain sweep records every candidate it can build, the
// ranked sweep only those whose tracer path passes the acceptance rule.
// Both are pure: the window draws and waits in the hooks. Loops run in
// single precision by repeated addition, as the tables were always built.
namespace extended_coupler {

struct Range {
    float min = 0, max = 0, step = 0;
};

struct SweepInputs {
    float R1 = 0;
    Range l1r1, retio, r2r1;
};

// The window's defaults (the ranked window starts R2/R1 at 3).
SweepInputs plainDefaults();
SweepInputs rankedDefaults();

inline constexpr float kLeastL1R1 = 1.15f;
inline constexpr int kMostRows = 1000;           // rows D_ holds
inline constexpr long kMostCandidates = 100000;  // a sweep that would run longer is refused
inline constexpr const char* kZeroStep = "Step が 0 です  訂正して下さい";
inline constexpr const char* kR1NotPositive = "R1 が 0 以下です  訂正して下さい";
inline constexpr const char* kR2R1NotPositive = "R2 / R1 の Min が 0 以下です  訂正して下さい";
inline constexpr const char* kTooMany = "組合せ が 多すぎます  Step を 大きくして下さい";
inline constexpr const char* kTooLarge = "数値 が 大きすぎます  訂正して下さい";
inline constexpr const char* kTableFull = "結果が 1000 行 に達したので 計算を 終了します";

// Why a sweep cannot start on these inputs (empty: it can). A step that
// does not advance its value counts as zero.
std::string inputRefusal(const SweepInputs& in);

// The only corrections the sweeps make: an L1/R1 Min below 1.15 becomes
// 1.15, then a Min above Max raises Max to it.
struct Corrections {
    bool minRaised = false, maxRaised = false;
};
Corrections correctL1R1(SweepInputs& in);

// Values of one loop, Min while <= Max + bound by Step.
std::vector<float> loopValues(const Range& r, float bound);

// One candidate: the linkage, its scale and what the sweep found.
struct Candidate {
    float l1r1 = 0, retio = 0, r2r1 = 0;
    float Ko = 1;
    Linkage link;
    float start = 60, end = 120;  // crank range of the path
    float xMax = 0, xMin = 0, yStart = 0, H = 0;
    bool hasMark = false;  // the ranked construction's 10 mm circle
    Point mark;
    Point markLow, markHigh;  // the construction points on the vertical through (1)
};

// The plain sweep's candidate: rocker pivot on the bisector of the rocker
// pin's heights with the crank at 60 and at 90. False when R2 is too short
// for that construction.
bool plainCandidate(float R1, float L1, float L2, float r2r1, Candidate& c);
// The ranked sweep's candidate: the rocker horizontal with its pin on the
// vertical through (1) at crank 0.
void rankedCandidate(float R1, float L1, float L2, float r2r1, Candidate& c);
// The acceptance rule: the stroke's ends found, the path rising without
// dip from the start toward 90 degrees. Fills start, end, x and H.
bool accept(Candidate& c);

// Columns of D_ rows: 1..6 (plain) or 1..7 (ranked) are shown; the row
// also keeps R2/R1 and R1 so a replay rebuilds its own candidate.
inline constexpr int kPlainColumns = 6;
inline constexpr int kRankedColumns = 7;
inline constexpr int kColR2R1 = 12;
inline constexpr int kColR1 = 13;
inline constexpr int kKeptColumns = 13;

// H / St in percent.
float heightPerStroke(const Candidate& c);
void writeRow(int row, const Candidate& c, int columns);
// The candidate of D_ row `row` as its sweep built it (false: a plain row
// whose rocker no longer fits, which a recorded row never is).
bool rowCandidate(int row, bool ranked, Candidate& c);

// The window's part of a sweep; any hook may be empty.
struct SweepHooks {
    std::function<void(float)> l1r1, retio, r2r1;             // a loop takes its next value
    std::function<void(const Candidate&)> considered;         // ranked: before its judgement
    std::function<void(const Candidate&, int row)> recorded;  // row written to D_
};

struct SweepReport {
    long candidates = 0;  // innermost loop passes
    int rows = 0;
    bool tableFull = false;
};

// Both sweeps expect inputs without refusal and with L1/R1 corrected.
SweepReport Calc_Sweep(const SweepInputs& in, const SweepHooks& hooks);
SweepReport Calc_Rank(const SweepInputs& in, const SweepHooks& hooks);

// The 21 tracer points from start to end of a candidate (drawn with their
// links when `draw`).
std::vector<Point> tracerPath(const Candidate& c, bool draw);

}  // namespace extended_coupler
