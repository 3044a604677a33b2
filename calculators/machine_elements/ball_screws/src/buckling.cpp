#include "ball_screws/buckling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "omega_method/omega.h"
#include "svc/services.h"

namespace ball_screws {

namespace {

constexpr float kSigma = omega_method::kSigmaSS400;
constexpr double kQuarterPi = 0.7853981633974475;
constexpr int kMaxRounds = 1000;
// A float bracket halves to adjacent floats in well under this.
constexpr int kMaxHalvings = 300;

// The length factor n of an end condition; 0 for another Typ.
float lengthFactor(float Typ) {
    if (Typ == 1) return 0.25f;
    if (Typ == 2) return 1;
    if (Typ == 3) return 2;  // the fixed-supported factor 2, not the 2.046 some captions show
    if (Typ == 4) return 4;
    return 0;
}

float slenderness(float n, float D, double L) { return fw::CSng((L / std::sqrt(n)) / (D / 4.0)); }

// Allowable load at slenderness lambda of a section of area A.
double allowableLoad(float lambda, double A) {
    const float stress = kSigma / omega_method::Omega(lambda);
    return stress * A;
}

}  // namespace

float bucklingSlenderness(float Typ, float D, float L) {
    const float n = lengthFactor(Typ);
    if (n == 0 || !(D > 0)) return 0;
    return slenderness(n, D, L);
}

float F_Buckling(float Typ, float D, float L) {
    const std::string title = "Function F_Buckling";
    if (!(D > 0) || !(L > 0)) {
        svc::services().msgBox("D = " + fw::NumText(D) + "   L = " + fw::NumText(L), svc::kOkOnly, title);
        return 0;
    }
    const float n = lengthFactor(Typ);
    if (n == 0) {
        svc::services().msgBox("Typ のﾐｽ", svc::kOkOnly, title);
        return 0;
    }
    const float lambda = slenderness(n, D, L);
    if (!(lambda <= kOmegaSlendernessLimit))
        fw::endAfterMessage("相当細長比 が 250 以上です。 計算をしません。\r\r今の 相当細長比 = " +
                                fw::NumText(fw::Pround_Sig(lambda, 3)),
                            svc::kOkOnly, "");
    return fw::Pround_Sig(allowableLoad(lambda, kQuarterPi * D * D), 3);
}

BucklingLength solveBucklingLength(float Typ, float D, float Fs) {
    if (!(D > 0) || !(Fs > 0) || !std::isfinite(D) || !std::isfinite(Fs))
        fw::endAfterMessage("D = " + fw::NumText(D) + "   Fs = " + fw::NumText(Fs), svc::kOkOnly,
                            "Function F_Buckling");
    const float n = lengthFactor(Typ);
    if (n == 0) {
        svc::services().msgBox("Typ は 1,2,3,4 の いずれかです　now Typ = " + fw::NumText(Typ), svc::kOkOnly, "");
        return {0, 0, true};  // said by its own box
    }
    const double A = kQuarterPi * D * D;
    const auto residual = [&](float x) { return fw::Pround_Sig(allowableLoad(slenderness(n, D, x), A) - Fs, 3); };

    // A load above what the shortest bar carries has no length: 0, said by
    // the listing itself (the chord would run to negative lengths).
    if (residual(0) < -1) return {0, 0, true};

    // Every trial length counts a round; a residual within 1 kgf settles.
    // The longest length whose allowable load is above the load and the
    // shortest one below it bracket the answer.
    constexpr float kNone = std::numeric_limits<float>::infinity();
    int rounds = 0;
    float above = 0, below = kNone;
    const auto note = [&](float x, float r) {
        if (r > 0) above = std::max(above, x);
        if (r < 0) below = std::min(below, x);
    };
    const auto trial = [&](float x, float& r) {
        ++rounds;
        r = residual(x);
        note(x, r);
        return std::fabs(r) <= 1;
    };
    const auto found = [&](float x) { return BucklingLength{fw::Pround_Sig(x, 3), rounds, true}; };

    // Chord steps between an anchor (from 10 mm) and another point (from the
    // length of slenderness 250 at factor 2); whichever point has the sign
    // of the new residual is replaced. The starts are not tested.
    float a = 10, ra = residual(a);
    float b = fw::CSng(250 * (D / 4.0) * std::sqrt(2.0)), rb = residual(b);
    note(a, ra);
    note(b, rb);
    while (rounds < kMaxRounds) {
        const float x = fw::CSng((static_cast<double>(a) * rb - static_cast<double>(b) * ra) / (rb - ra));
        if (!std::isfinite(x) || !(x > 0)) break;  // a flat chord, or one off the bar, leads nowhere
        float rx;
        if (trial(x, rx)) return found(x);
        (rx < 0 ? a : b) = x;
        (rx < 0 ? ra : rb) = rx;
    }
    // On the flat tail of a light load the chord creeps from one side:
    // halving the bracket settles where it does not.
    for (int step = 0; below == kNone && step < kMaxHalvings; ++step) {
        const float x = std::max(2 * above, 10.0f);
        float rx;
        if (trial(x, rx)) return found(x);
    }
    for (int step = 0; below != kNone && step < kMaxHalvings; ++step) {
        const float x = above + (below - above) / 2;
        if (!(x > above && x < below)) break;  // adjacent lengths: nothing between
        float rx;
        if (trial(x, rx)) return found(x);
    }
    return {0, rounds, false};
}

void showUnsettledLength() {
    svc::services().msgBox("計算回数が1000回でも収束しません", svc::kOkOnly, "Function SAGURI (挟み撃ち法)");
}

float F_Buckling_L(float Typ, float D, float Fs) {
    const BucklingLength r = solveBucklingLength(Typ, D, Fs);
    if (!r.settled) showUnsettledLength();
    return r.length;
}

}  // namespace ball_screws
