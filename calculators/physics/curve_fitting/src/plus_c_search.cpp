/*
 * Fits Y = a X^b + c (type 2) and Y = a e^(bX) + c (type 4) by searching over c alone. For each
 * trial c, Siki_Gosa solves a and b from the means of two point groups, writes them to R_ and
 * returns the error; Min618_1_Siki narrows the bracket around the smallest error by golden
 * section. Row 0 of V_ and row 1 of Siki_Min must be filled before the search starts, as plusC
 * does.
 */
#include <cmath>
#include <string>

#include "curve_fitting/engine.h"
#include "fit_common.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace curve_fitting {

int16_t Hyouji_Off = 0;
// Row 1 takes the lower bound, upper bound and tolerance; row 0 returns the error, c and, in
// column 10, the rounds.
fw::Table2<float> Siki_Min("Siki_Min", 1, 10);

namespace {

void resetEngine() {
    Hyouji_Off = 0;
    Siki_Min.clear();
}
RESETS_ENTRY("curve fitting", resets::Layer::Modules, &resetEngine);

using detail::kLog10e;
using detail::round4;

constexpr double kE = 2.718281828;
constexpr int kRoundsBeforeAsking = 100;

}  // namespace

float Siki_Gosa(float c) {
    const int t = static_cast<int>(fw::V_(0, 1));
    if (t != 2 && t != 4) return 0;
    const int Ix = static_cast<int>(fw::V_(0, 3)), Iy = static_cast<int>(fw::V_(0, 4));
    const int Ista = static_cast<int>(fw::V_(0, 5)), Iend = static_cast<int>(fw::V_(0, 6));
    const int N1 = static_cast<int>(fw::V_(0, 11)), N2 = static_cast<int>(fw::V_(0, 12));
    if (N1 < 1 || N2 < 1) return 0;

    double LY[2] = {0, 0}, LX[2] = {0, 0}, Xm[2] = {0, 0};
    for (int i = Ista; i < Ista + N1 + N2; ++i) {
        const int g = i < Ista + N1 ? 0 : 1;
        const float X = fw::E_(i, Ix);
        // The logarithm needs Y above c; for positive Y the upper bound 0.999 Ymin ensures it.
        const float Yc = fw::E_(i, Iy) - c;
        LY[g] += fw::Lgt(Yc);
        if (t == 2)
            LX[g] += fw::Lgt(X);
        else
            Xm[g] += X;
    }
    const double count[2] = {static_cast<double>(N1), static_cast<double>(N2)};
    for (int g = 0; g < 2; ++g) {
        LY[g] /= count[g];
        LX[g] /= count[g];
        Xm[g] /= count[g];
    }
    float a = 0, b = 0;
    if (t == 2) {
        // b is rounded before a is derived, so a matches the b that R_ keeps.
        b = round4((LY[0] - LY[1]) / (LX[0] - LX[1]));
        a = round4(std::pow(10.0, LY[0] - b * LX[0]));
    } else {
        b = round4((LY[0] - LY[1]) / ((Xm[0] - Xm[1]) * kLog10e));
        a = round4(std::pow(10.0, LY[0] - b * Xm[0] * kLog10e));
    }
    fw::R_(t, 1) = a;
    fw::R_(t, 2) = b;
    fw::R_(t, 3) = round4(c);

    double sum = 0;
    for (int i = Ista; i <= Iend; ++i) {
        const double X = fw::E_(i, Ix);
        const double fitted = t == 2 ? a * std::pow(X, b) : a * std::pow(kE, b * X);
        sum += std::fabs(fitted + c - fw::E_(i, Iy));
    }
    return fw::CSng(sum);
}

void Min618_1_Siki() {
    float lo = Siki_Min(1, 1), hi = Siki_Min(1, 2);
    const float tolerance = Siki_Min(1, 3);
    // Written as a negation so that a NaN bound is refused as well.
    if (!(lo < hi))
        fw::endAfterMessage("X1_min = " + fw::NumTextSigned(lo) + "   X1_max = " + fw::NumTextSigned(hi),
                            svc::kOkCancel, "Min_1");
    if (!(tolerance > 0)) fw::endAfterMessage("X1_def = " + fw::NumTextSigned(tolerance), svc::kOkCancel, "Min_1");

    int rounds = 0;
    float x2 = 0, E2 = 0;
    // Each round keeps about 0.618 of the bracket: Y from 2 to 10 gives -10 to 1.998 with
    // tolerance 0.002, reached after 19 rounds.
    while (fw::CSng(hi - lo) > tolerance) {
        ++rounds;
        if (rounds > kRoundsBeforeAsking &&
            svc::services().msgBox("Ncalc = " + fw::NumTextSigned(rounds), svc::kOkCancel, "Min618_1_Siki") ==
                svc::kAnswerCancel)
            return;
        const float x1 = fw::CSng(lo + 0.618034 * (hi - lo));
        const float E1 = Siki_Gosa(x1);
        // Evaluated after x1 so that the row left in R_ belongs to x2, the c reported below.
        x2 = fw::CSng(lo + 0.381966 * (hi - lo));
        E2 = Siki_Gosa(x2);
        const float before = hi - lo;
        if (E1 > E2)
            hi = x1;
        else
            lo = x2;
        // Where single precision can no longer tell the bounds apart the
        // bracket stops shrinking: the search has its answer.
        if (!(hi - lo < before)) break;
    }
    Siki_Min(0, 0) = E2;
    Siki_Min(0, 1) = x2;
    Siki_Min(0, 10) = static_cast<float>(rounds);
}

}  // namespace curve_fitting
