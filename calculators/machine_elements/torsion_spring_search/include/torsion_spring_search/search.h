#pragma once
#include <array>
#include <vector>

// Torsion coil springs for a lever preloaded with a moment M1 and swung
// through an angle Am: for full-swing moments M2 = r M1, r from 1.1 to 3,
// the thinnest wire of the spring-wire table whose coil, wound up at full
// swing, still measures the guide rod over 0.9 of its inner diameter, within
// the allowable bending stress, 3 to 50 turns, an index of 3 or more and a
// body length up to Lmax. kgf*mm, kgf/mm^2, degrees, mm.
namespace torsion_spring_search {

inline constexpr float kPi = 3.1416f;
// 64 x 180: the bending twist of a leg-loaded coil in degrees.
inline constexpr float kTwistFactor = 11520;

enum class Arms { Ignored = 1, Considered = 2 };

struct Inputs {
    float M1 = 0, Am = 0, Dr = 0, gapRatio = 0, Lmax = 0, L1 = 0, L2 = 0;
    int material = 1;  // 1 SWP A, 2 SWP B, 3 SUS A, 4 SUS B
    Arms arms = Arms::Ignored;
};

// One row of the result table, columns 1..14: M2, k, d, inner diameter,
// mean diameter Dc, outer diameter, N, C, allowable stress, stress, A1,
// A2 = A1 + Am, body length Ls, the decrease of the inner diameter at full
// swing; rounded as listed.
using Row = std::array<float, 15>;

struct Result {
    std::vector<Row> rows;
    int passes = 0;
    float steps = 0;  // the ratio steps of the last pass
};

// Young's modulus of a material: 21000 for the SWP grades, 19000 for SUS.
float modulus(int material);

// Zero M1 or Am leaves no rate to size for; a negative rod or gap ratio,
// a material outside 1..4: nothing to search.
bool searchable(const Inputs& in);

// The search over SWP_ (loaded by the caller): passes of the ratio scan
// until it yields 20 to 25 rows, the step count divided by 1.1 when there
// are more and multiplied by 1.1 when fewer, at most 11 passes.
Result search(const Inputs& in);

// The read-me page's worked example of the formulas.
struct Check {
    float C, K, A1, A2, Sp, gap, Ls, D_def;
};
Check readMeCheck(float M1, float M2, float d, float D, float N, float L1, float L2, float gapRatio, float E);

}  // namespace torsion_spring_search
