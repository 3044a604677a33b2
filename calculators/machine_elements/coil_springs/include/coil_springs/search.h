#pragma once
#include <array>
#include <vector>

// The scans of the compression and extension spring designers (kgf, mm,
// kgf/mm^2). Coil outer diameters from Dmax / 10 to Dmax and force ratios
// P2 / P1 of 1.2 to 3 are scanned; each pair keeps the thinnest catalog
// wire that passes. The scan is widened (Dmax x 1.5) while fewer than 20
// rows come out and thinned (steps / 1.5) while more than 30 do, at most 11
// passes. Pure computations: nothing is drawn or asked.
namespace coil_springs {

inline constexpr float kPi = 3.1416f;
// Allowable torsional stress of the listed tensile strength (10^7 cycles).
inline constexpr float kAllowableFactor = 0.35f;
inline constexpr int kMaxPasses = 11;

// Grades 1 SWP A, 2 SWP B, 3 SUS A, 4 SUS B.
float shearModulus(int grade);

// One catalog wire of a grade: its diameter and allowable stress (0: the
// grade is not made in that diameter).
struct Wire {
    float d = 0;
    float Sa = 0;
};
// Every wire of the spring-wire table in ascending diameter (the table is
// loaded when empty). A grade outside 1..4 gives no wire.
std::vector<Wire> wireList(int grade);

// Wahl's stress correction factor (4C - 1) / (4C - 4) + 0.615 / C.
float wahlFactor(float C);
// Spring rate G d^4 / (8 N Dc^3) (kgf/mm).
float springRate(float G, float d, float Dc, float N);
// Corrected shear stress kT 8 Dc P / (pi d^3), pi 3.1416 (kgf/mm^2).
float shearStress(float kT, float Dc, float P, float d);
// The load P at which the corrected shear stress reaches T (kgf).
float loadAtStress(float kT, float Dc, float T, float d);

// Initial stress of a close-wound coil of index C: the mean of the fitted
// least and greatest values, 85 % of it for the SUS grades.
struct InitialStress {
    float min = 0, max = 0, Ts = 0;
};
InitialStress initialStress(int grade, float C);

// One candidate: R_ columns 1..15 (index 0 unused).
using SpringRow = std::array<float, 16>;

struct ScanResult {
    std::vector<SpringRow> rows{};  // the rows of the last pass
    int passes = 0;
    std::vector<int> rowsPerPass{};  // the row count of each pass
    float Dmax = 0;                  // the largest outer diameter of the last pass (raised or as given)
};

struct CompressionInput {
    float P1 = 0;     // force at the set length
    float St = 0;     // stroke to the loaded length
    float Dmax = 0;   // largest outer diameter
    float H2max = 0;  // largest loaded length
    int grade = 1;
    int ends = 1;  // 1 both ends fixed, 2 both ends free to turn
};
// Columns: 1 P2, 2 k, 3 d, 4 Di, 5 Dc, 6 Do, 7 C, 8 N, 9 kT, 10 Sa, 11 T,
// 12 Hs, 13 H2, 14 H1, 15 Hf; P2 the load of the spring with its turn
// count N at the stroke (listed to 3 significant digits), T the stress at
// that load before its rounding (at most Sa). P1, St and Dmax must be
// above 0 (else no rows).
ScanResult searchCompression(const CompressionInput& in);

struct ExtensionInput {
    float P1 = 0;    // tension at the fitted length
    float St = 0;    // stroke to the fully extended length
    float Dmax = 0;  // largest outer diameter
    float Lmax = 0;  // largest free length, hooks included
    int grade = 1;
    int hooks = 1;  // 1 parallel, 2 turned 90 degrees
};
// Columns: 1 P2, 2 k, 3 d, 4 Di, 5 Dc, 6 Do, 7 C, 8 Ts, 9 Ps, 10 N, 11 kT,
// 12 Sa, 13 T, 14 Lf, 15 L1; P2 and T as in searchCompression. P1, St and
// Dmax must be above 0 (else no rows).
ScanResult searchExtension(const ExtensionInput& in);

// R_ rows 1.. := the rows (at most what R_ holds), Ri_MAX their count.
void storeRows(const std::vector<SpringRow>& rows);

}  // namespace coil_springs
