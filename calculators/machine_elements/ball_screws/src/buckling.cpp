#include "ball_screws/buckling.h"

#include <cmath>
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
        return {};
    }
    const double A = kQuarterPi * D * D;
    const auto residual = [&](float x) { return fw::Pround_Sig(allowableLoad(slenderness(n, D, x), A) - Fs, 3); };

    // Chord steps between an anchor (from 10 mm) and another point (from the
    // length of slenderness 250 at factor 2); whichever point has the sign
    // of the new residual is replaced.
    float a = 10, ra = residual(a);
    float b = fw::CSng(250 * (D / 4.0) * std::sqrt(2.0)), rb = residual(b);
    for (int round = 1; round <= kMaxRounds; ++round) {
        const float x = fw::CSng((static_cast<double>(a) * rb - static_cast<double>(b) * ra) / (rb - ra));
        if (!std::isfinite(x)) break;  // a flat chord leads nowhere
        const float rx = residual(x);
        if (std::fabs(rx) <= 1) return {fw::Pround_Sig(x, 3), round};
        if (rx < 0) {
            a = x;
            ra = rx;
        } else {
            b = x;
            rb = rx;
        }
    }
    svc::services().msgBox("計算回数が1000回でも収束しません", svc::kOkOnly, "Function SAGURI (挟み撃ち法)");
    return {0, kMaxRounds};
}

float F_Buckling_L(float Typ, float D, float Fs) { return solveBucklingLength(Typ, D, Fs).length; }

}  // namespace ball_screws
