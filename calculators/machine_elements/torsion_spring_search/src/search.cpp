/*
 * Sweeps the working moment M2 from 1.1 towards 3 times the preload M1 and keeps, for each moment,
 * the first wire in the table that yields a usable torsion spring. search() repeats the whole
 * sweep with finer or coarser steps until 20 to 25 rows result or eleven passes are done. For one
 * wire and one moment, fit() bisects the inner diameter until 0.9 of the wound-up bore equals the
 * rod. springs::d_SWP() has to fill the wire table before search() reads it. readMeCheck()
 * evaluates the formulas once, without any search.
 */
#include <cmath>

#include "fw/rounding.h"
#include "springs/spring_wire_table.h"
#include "torsion_spring_search/search.h"

namespace torsion_spring_search {
namespace {

constexpr float kRatioFirst = 1.1f;
constexpr float kRatioLast = 3;
constexpr float kFirstSteps = 10;
constexpr int kMostPasses = 11;
constexpr int kFewestRows = 20;
constexpr int kMostRows = 25;
constexpr float kCoilSpan = 20;  // the bisection runs from Dr to Dr + 20
constexpr float kCoilTolerance = 0.1f;
constexpr float kRodShare = 0.9f;  // the rod measures 0.9 of the wound-up bore

struct Wire {
    float d, Z, Sa;
};

std::vector<Wire> wires(int material) {
    std::vector<Wire> out;
    // Cell (0, 0) holds the number of wires; the wires themselves start at row 1.
    const int n = static_cast<int>(springs::SWP_(0, 0));
    for (int i = 1; i <= n; ++i) {
        const float d = springs::SWP_(i, 1);
        out.push_back({d, kPi * d * d * d / 32, 0.35f * springs::SWP_(i, 2 * material)});
    }
    return out;
}

int sign(float x) { return (x > 0) - (x < 0); }

// The converged coil of wire w for moment M2, or false when a bisection
// point fails a test or the body is too long.
bool fit(const Inputs& in, const Wire& w, float M2, float E, Row& row) {
    const float d = w.d, d4 = d * d * d * d;
    const float k = (M2 - in.M1) / in.Am;
    const float A1 = in.M1 / k;
    // The first point is the rod diameter itself, where G is negative because winding up shrinks
    // the bore. Eight halvings then end the loop: 20 / 2^8 = 0.078, within 0.1.
    float lo = in.Dr, hi = in.Dr + kCoilSpan, ID = in.Dr, Glo = 0;
    for (bool first = true;; first = false) {
        const float Dc = ID + d;
        const float C = Dc / d;
        if (C < 3) return false;
        const float Sm = M2 / w.Z;
        if (Sm > w.Sa) return false;
        float N;
        if (in.arms == Arms::Ignored) {
            N = in.Am * E * kPi * d4 / (kTwistFactor * (M2 - in.M1) * Dc);
        } else {
            // q * (pi * Dc * N + (L1 + L2) / 3) is the swing in degrees, solved here for N. With
            // both arms zero it gives the same N as the other branch.
            const float q = kTwistFactor * (M2 - in.M1) / (E * kPi * kPi * d4);
            N = (in.Am - q * (in.L1 + in.L2) / 3) / (q * kPi * Dc);
        }
        // Also refuses a negative N, which results when the arms alone twist more than Am. N falls
        // as Dc grows, so the start at the rod has the most coils.
        if (!(N >= 3 && N <= 50)) return false;
        const float D_def = (A1 + in.Am) * Dc / (2 * kPi * N) * kPi / 180;
        const float G = kRodShare * (ID - D_def) - in.Dr;
        if (first) {
            Glo = G;
        } else if (sign(G) == sign(Glo)) {
            lo = ID;
        } else {
            hi = ID;
        }
        if (hi - lo <= kCoilTolerance) {
            const float Ls = N * (d + in.gapRatio * d) + d;
            if (Ls > in.Lmax) return false;
            row = Row{0,
                      fw::Pround_Sig(M2, 3),
                      fw::Pround_Sig(k, 3),
                      d,
                      ID,
                      Dc,
                      Dc + d,
                      fw::Pround(N, 2),
                      fw::Pround_Sig(C, 3),
                      fw::Pround(w.Sa, 1),
                      fw::Pround(Sm, 1),
                      fw::Pround(A1, 2),
                      fw::Pround(A1 + in.Am, 2),
                      fw::Pround(Ls, 2),
                      D_def};
            return true;
        }
        ID = (lo + hi) / 2;
    }
}

}  // namespace

float modulus(int material) { return material <= 2 ? 21000.0f : 19000.0f; }

bool searchable(const Inputs& in) {
    // One infinite or NaN factor spoils the whole product, so a single test covers six inputs.
    return in.M1 > 0 && in.Am > 0 && in.Dr > 0 && in.gapRatio >= 0 && in.material >= 1 && in.material <= 4 &&
           std::isfinite(in.M1 * in.Am * in.Dr * in.Lmax * in.L1 * in.L2);
}

Result search(const Inputs& in) {
    Result r;
    if (!searchable(in)) return r;
    const std::vector<Wire> list = wires(in.material);
    const float E = modulus(in.material);
    float steps = kFirstSteps;
    for (;;) {
        r.rows.clear();
        r.steps = steps;
        // steps need not be whole: at 25.94 the increment is 0.0733 and the last of 26 ratios is
        // about 2.93, not 3.
        const float increment = (kRatioLast - kRatioFirst) / steps;
        // The ratio as a running single-precision sum.
        for (float ratio = kRatioFirst; ratio <= kRatioLast + 0.001f; ratio += increment) {
            const float M2 = ratio * in.M1;
            Row row{};
            for (const Wire& w : list) {
                if (w.Sa == 0) continue;
                if (fit(in, w, M2, E, row)) {
                    r.rows.push_back(row);
                    break;
                }
            }
        }
        ++r.passes;
        const int n = static_cast<int>(r.rows.size());
        // Tested before steps changes, so r.steps still belongs to the rows returned, even if
        // their number is outside 20 to 25.
        if (r.passes >= kMostPasses) break;
        if (n >= kFewestRows) {
            if (n <= kMostRows) break;
            steps /= 1.1f;
        } else {
            steps *= 1.1f;
        }
    }
    return r;
}

Check readMeCheck(float M1, float M2, float d, float D, float N, float L1, float L2, float gapRatio, float E) {
    const float d4 = d * d * d * d;
    const float body = kPi * D * N + (L1 + L2) / 3;
    const float K = kPi * E * d4 / (64 * body) * kPi / 180;
    // Degrees per unit of moment, the reciprocal of K: 50 / 1.72 gives A1 = 29.1.
    const float twist = 64 / (kPi * E * d4) * body * 180 / kPi;
    const float A1 = M1 * twist, A2 = M2 * twist;
    const float Zx = kPi * d * d * d / 32;
    const float gap = gapRatio * d;
    return Check{D / d, K, A1, A2, M2 / Zx, gap, N * (d + gap) + d, A2 * D / (2 * kPi * N) * kPi / 180};
}

}  // namespace torsion_spring_search
