#include "chain_drives/chain_search.h"

#include <cmath>

#include "chains/chain_catalog.h"
#include "fw/convert.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"

namespace chain_drives {

namespace {

using chains::Chain_;

constexpr int kLeastTeeth = 9;
constexpr int kMostTeethDropped = 100;

bool positive(float v) { return std::isfinite(v) && v > 0; }

// The largest sprocket of chain row i inside the envelope Doo: its tooth
// count and pitch circle, or false when not even 9 teeth fit.
bool largestSprocket(int i, float Doo, float& z, float& Dp) {
    const float P = Chain_(i, 2), H = Chain_(i, 6);
    // Tested first: the arcsine needs P below Doo - H.
    if (!(P < Doo - H)) return false;
    long long teeth = fw::FixLong(180 / fw::AsnD(P / (static_cast<double>(Doo) - H)));
    // Rounding may leave Dp + H a little above Doo: a tooth less, a few
    // times at most.
    for (int tries = 0; tries < kMostTeethDropped; ++tries, --teeth) {
        if (teeth < kLeastTeeth) return false;
        z = static_cast<float>(teeth);
        Dp = fw::CSng(P / fw::SinD(180 / static_cast<double>(teeth)));
        if (Dp + H <= Doo) return true;
    }
    return false;
}

ChainCandidate candidateOf(int k, int i, float z, float Dp, float Fa, float Kf, float T) {
    ChainCandidate c;
    c.strands = k;
    c.No = Chain_(i, 1);
    c.P = Chain_(i, 2);
    c.z = z;
    c.Dp = Dp;
    c.Fa = Fa;
    c.allowableTorque = fw::Pround_Sig(Fa * (static_cast<double>(Dp) / 2) / Kf / 1000, 3);
    c.safety = fw::Pround_Sig(c.allowableTorque / static_cast<double>(T), 3);
    c.Doo = Dp + Chain_(i, 6);
    c.factor = kStrandFactors[static_cast<std::size_t>(k)];
    return c;
}

// The chain of k strands, if a strand count of k gives one.
bool searchStrands(int k, float Kf, float T, float Doo, ChainCandidate& found) {
    const int rows = static_cast<int>(Chain_(0, 0));
    const double required = static_cast<double>(Kf) * T;
    for (int i = 1; i <= rows; ++i) {
        float z = 0, Dp = 0;
        if (!largestSprocket(i, Doo, z, Dp)) return false;
        const float Fa = fw::Pround_Sig(kStrandFactors[static_cast<std::size_t>(k)] * Chain_(i, 10), 3);
        const bool carries = required <= Fa / 1.8 * Dp / 2000;
        if (carries || i == rows) {
            found = candidateOf(k, i, z, Dp, Fa, Kf, T);
            found.sufficient = carries;
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ChainCandidate> chainCandidates(float Kf, float T, float Doo) {
    std::vector<ChainCandidate> list;
    if (!positive(Kf) || !positive(T) || !positive(Doo)) return list;
    for (int k = 1; k <= 6; ++k) {
        ChainCandidate c;
        if (!searchStrands(k, Kf, T, Doo, c)) continue;
        // The same chain as the row before adds nothing, unless the row
        // before is a stand-in and this strand count carries the torque.
        if (!list.empty() && list.back().No == c.No && (list.back().sufficient || !c.sufficient)) continue;
        list.push_back(c);
    }
    return list;
}

int c_Chain(float Kf, float T, float Doo) {
    const std::vector<ChainCandidate> list = chainCandidates(Kf, T, Doo);
    int n = 0;
    for (const ChainCandidate& c : list) {
        ++n;
        const float values[] = {
            static_cast<float>(c.strands), c.No, c.P, c.z, c.Dp, c.Fa, c.allowableTorque, c.safety, c.Doo, c.factor,
            c.sufficient ? 0.0f : 1.0f};
        for (int j = 1; j <= kInsufficientColumn; ++j) fw::R_(n, j) = values[j - 1];
    }
    fw::Ri_MAX = static_cast<int16_t>(n);
    return n;
}

}  // namespace chain_drives
