#pragma once
#include <array>
#include <string>
#include <vector>

// The loads on the four guide blocks of a table running on two rails,
// driven by a ball screw: for every phase of the travel (constant speed,
// acceleration, deceleration, both directions) the radial and lateral load
// of each block, their combination and the cubic mean load over one round
// trip. Loads in N, lengths in mm, times in s, masses in kg (g = 9.8).
//
// Blocks in horizontal travel, plan view, travel along L: No.1 at
// (-L/2, -B/2), No.2 (+L/2, -B/2), No.3 (+L/2, +B/2), No.4 (-L/2, +B/2).
// In vertical travel No.1 and No.4 are the lower pair, No.2 and No.3 the
// upper one.
namespace rail_carriage_sizer {

enum class Travel { Horizontal = 1, Vertical = 2 };

// One moving part: its mass and the offsets of its centre of gravity from
// the L,B centre (dL along the travel, dB across it) and from the ball-screw
// axis (dZ, at right angles to the guide plane; in vertical travel dB too).
struct Part {
    float mass = 0, dL = 0, dB = 0, dZ = 0;
};

struct LoadInputs {
    Travel travel = Travel::Horizontal;
    float S = 0;      // stroke
    float T_Way = 0;  // one-way travel time
    float T_Acc = 0, T_Dec = 0;
    float L = 0;               // block spacing along the travel
    float B = 0;               // block spacing across it (horizontal)
    float dBS = 0;             // ball screw's offset across the travel (horizontal)
    Part work, table, cradle;  // the cradle moves in vertical travel only
    // Vertical travel: the work rides up, down, or both ways.
    bool workUp = true, workDown = true;
};

// Why a set of inputs cannot be calculated.
enum class LoadError {
    None,
    NoStroke,          // S not above 0
    NoAccelTime,       // T_Acc or T_Dec not above 0
    NoConstantRun,     // T_Acc + T_Dec longer than T_Way: no such run exists
    NoSpacing,         // L (or B in horizontal travel) is 0
    NoMovingWeight,    // nothing moves (horizontal, or vertical upward)
    NoLoweringWeight,  // vertical: nothing moves downward
    NotANumber,        // an input is infinite or not a number
    OutOfRange,        // a load beyond the single-precision range
};

// The message a refused set of inputs gets ("" for None); the times one
// that cannot be run names them with their values.
std::string loadErrorText(LoadError e, const LoadInputs& in);

inline constexpr int kHorizontalRows = 15, kVerticalRows = 19;
inline constexpr double kG = 9.8;

// The values the sample check display shows, as computed.
struct CheckValues {
    // Horizontal: moving weight, combined centre of gravity, static shares.
    double W_Move = 0, dL_G = 0, dB_G = 0, dZ_G = 0;
    std::array<double, 5> k{};
    // Vertical: weights and offsets of both directions, radial shares.
    double W_Up = 0, W_Down = 0, dZ_Up = 0, dZ_Down = 0;
    std::array<double, 5> zUp{}, zDown{};
};

struct LoadResult {
    LoadError error = LoadError::None;
    Travel travel = Travel::Horizontal;
    float V_Max = 0, L_Acc = 0, L_Dec = 0, L_Con = 0, W_Move = 0, F_Acc = 0, F_Dec = 0;
    // Rows 1..rows, blocks 1..4, each to 3 significant digits; row labels.
    int rows = 0;
    std::array<std::array<float, 5>, kVerticalRows + 1> load{};
    std::array<std::string, kVerticalRows + 1> label{};
    // The largest mean load and the largest load of all rows (magnitudes).
    float Pm = 0, Pmax = 0;
    CheckValues check;
};

// The whole calculation; pure: reads nothing but its inputs.
LoadResult carriageLoads(const LoadInputs& in);

// One line of the sample check display, in page mm.
struct CheckLine {
    float x = 0, y = 0;
    bool red = false;
    std::string text;
};
// The check display of a calculated result.
std::vector<CheckLine> checkLines(const LoadInputs& in, const LoadResult& r);

}  // namespace rail_carriage_sizer
