/*
 * Computes stress and twist of solid and hollow round bars, and the solid diameter that meets a
 * given stress or twist. badBar and badPipe show the message themselves and return true, on which
 * the caller gives 0 with V_ untouched. After that the stress functions write only the weight to
 * row 0 of fw::V_, the twist functions also Re, and the diameter functions nothing. The
 * unit-dependent factors come from the Edition.
 */
#include <cmath>
#include <string>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "refusal.h"
#include "torsion/twist.h"

namespace torsion {
namespace {

using detail::named;
using detail::notPositive;

// pi / 4 * 0.00785: kg/m of a circle of diameter 1 mm.
constexpr double kRoundWeight = 0.0061653755826699625;

bool badBar(float Tor, float D, const char* function) {
    if (!notPositive(Tor) && !notPositive(D)) return false;
    detail::refuse(named("Tor =", Tor) + named("   D =", D), std::string("Function ") + function);
    return true;
}

bool badPipe(float Tor, float Doo, float Di, const char* function) {
    // Torque and outside diameter come first, so an outside diameter of 0 is reported as such and
    // not as a bore that does not fit.
    if (notPositive(Tor) || notPositive(Doo)) {
        detail::refuse(named("Tor =", Tor) + named("   Doo =", Doo), std::string("Function ") + function);
        return true;
    }
    // The negated comparisons also refuse NaN. Equal diameters are refused because the difference
    // of fourth powers would be 0 in the divisor; a bore of 0 is accepted and gives the solid bar.
    if (!(Doo > Di) || !(Di >= 0)) {
        detail::refuseUntitled(named("直径が不適当   外径 =", Doo) + named("   内径 =", Di));
        return true;
    }
    return false;
}

// Taken in double because pipes subtract two of these: for 60 / 50, 12960000 - 6250000 = 6710000.
double fourthRoundSections(double d) { return d * d * d * d; }

// Re and the weight of a solid or hollow round section.
void roundSideResults(const Edition& e, double d4, double area2) {
    // d4 is D^4, or the difference of the fourth powers for a pipe; area2 is the same with
    // squares.
    fw::V_(0, 0) = fw::Pround_Sig(e.piG * d4 / 32, 3);
    fw::V_(0, 3) = fw::Pround_Sig(kRoundWeight * area2, 3);
}

}  // namespace

float MaruSt(const Edition& e, float Tor, float D) {
    if (badBar(Tor, D, "MaruSt")) return 0;
    fw::V_(0, 3) = fw::Pround_Sig(kRoundWeight * D * D, 3);
    return detail::result(e.roundStress * Tor / (double(D) * D * D), "MaruSt");
}

float MaruARadMm(const Edition& e, float Tor, float D) {
    if (badBar(Tor, D, "MaruARadMm")) return 0;
    roundSideResults(e, fourthRoundSections(D), double(D) * D);
    return detail::result(e.roundRad * Tor / fourthRoundSections(D), "MaruARadMm");
}

float MaruADegM(const Edition& e, float Tor, float D) {
    if (badBar(Tor, D, "MaruADegM")) return 0;
    roundSideResults(e, fourthRoundSections(D), double(D) * D);
    return detail::result(e.roundDeg * Tor / fourthRoundSections(D), "MaruADegM");
}

float PipeSt(const Edition& e, float Tor, float Doo, float Di) {
    if (badPipe(Tor, Doo, Di, "PipeSt")) return 0;
    fw::V_(0, 3) = fw::Pround_Sig(kRoundWeight * (double(Doo) * Doo - double(Di) * Di), 3);
    double st = e.roundStress * Tor * Doo / (fourthRoundSections(Doo) - fourthRoundSections(Di));
    // Rounding to 4 digits and then to 3 can differ from rounding once: 4.5449 first becomes
    // 4.545, a tie for the second rounding. A value that is not finite skips this step and is left
    // for detail::result to refuse.
    if (e.pipeStressTwiceRounded && std::isfinite(st)) st = fw::Pround_Sig(st, 4);
    return detail::result(st, "PipeSt");
}

float PipeARadMm(const Edition& e, float Tor, float Doo, float Di) {
    if (badPipe(Tor, Doo, Di, "PipeARadMm")) return 0;
    roundSideResults(e, fourthRoundSections(Doo) - fourthRoundSections(Di), double(Doo) * Doo - double(Di) * Di);
    return detail::result(e.roundRad * Tor / (fourthRoundSections(Doo) - fourthRoundSections(Di)), "PipeARadMm");
}

float PipeADegM(const Edition& e, float Tor, float Doo, float Di) {
    if (badPipe(Tor, Doo, Di, "PipeADegM")) return 0;
    roundSideResults(e, fourthRoundSections(Doo) - fourthRoundSections(Di), double(Doo) * Doo - double(Di) * Di);
    return detail::result(e.roundDeg * Tor / (fourthRoundSections(Doo) - fourthRoundSections(Di)), "PipeADegM");
}

float DSt(const Edition& e, float Tor, float St_max) {
    if (notPositive(Tor) || notPositive(St_max)) {
        detail::refuse(named("Tor =", Tor) + named("   St_max =", St_max), "Function DSt");
        return 0;
    }
    // MaruSt solved for D, as the stress falls with D^3. 500 N*m at 40 N/mm^2 needs 39.93, given
    // as 39.9.
    return detail::result(std::cbrt(e.roundStress * Tor / St_max), "DSt");
}

float DADegM(const Edition& e, float Tor, float A_Deg_M) {
    if (notPositive(Tor) || notPositive(A_Deg_M)) {
        detail::refuse(named("Tor =", Tor) + named("   A_Deg_M =", A_Deg_M), "Function DADegM");
        return 0;
    }
    // The twist falls with D^4, hence the fourth root; 500 N*m at 1 deg/m gives 43.8.
    return detail::result(std::pow(e.roundDeg * Tor / A_Deg_M, 0.25), "DADegM");
}

}  // namespace torsion
