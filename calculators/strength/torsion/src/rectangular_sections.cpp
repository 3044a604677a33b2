/*
 * Computes stress and twist of flat bars and rectangular pipes. Each public function first checks
 * its arguments and gives 0 when they are refused, before any cell of fw::V_ is touched. It then
 * writes its side results to row 0 of V_ and passes the unrounded value to detail::result, which
 * rounds it or refuses it. The rounded cells are for the reader of V_ only; the results are
 * computed from the unrounded factors.
 */
#include <cmath>
#include <string>
#include <utility>

#include "fw/rounding.h"
#include "fw/tables.h"
#include "fw/trig.h"
#include "refusal.h"
#include "torsion/twist.h"

namespace torsion {
namespace {

using detail::named;
using detail::notPositive;

constexpr double kSteel = 0.00785;  // kg/m per mm^2 of section

// The flat bar's sides with H the longer one; false after the message.
bool flatSides(float Tor, float& H, float& B, const char* function) {
    if (notPositive(Tor) || notPositive(H) || notPositive(B)) {
        detail::refuse(named("Tor =", Tor) + named("   H =", H) + named("   B =", B),
                       std::string("Function ") + function);
        return false;
    }
    // H and B are references to the caller's own parameters, so the swap also orders the sides for
    // the formula that follows. It keeps H / B at 1 or more, as flatK1 and flatK2 need, and makes
    // 10 x 50 give the same as 50 x 10.
    if (H < B) std::swap(H, B);
    return true;
}

// Re, K2 and the weight of a flat bar; gives K2 as the twist uses it.
float flatTwistSideResults(const Edition& e, float H, float B) {
    // K2 is narrowed to single once and then used for both Re and the twist, so the two agree. V_
    // shows it to 4 digits: 50 x 10 has the ratio 5 and gives 3.412.
    const float k2 = static_cast<float>(flatK2(double(H) / B));
    fw::V_(0, 0) = fw::Pround_Sig(e.G * H * double(B) * B * B / k2, 3);
    fw::V_(0, 2) = fw::Pround_Sig(k2, 4);
    fw::V_(0, 3) = fw::Pround_Sig(kSteel * H * B, 3);
    return k2;
}

// The rectangular pipe's checks: every argument positive, the sides at
// least `walls` times the wall.
bool closedPipe(float Tor, float H, float B, float T, float walls, const char* function) {
    if (notPositive(Tor) || notPositive(H) || notPositive(B) || notPositive(T)) {
        detail::refuse(named("Tor =", Tor) + named("   H =", H) + named("   B =", B) + named("   T =", T),
                       std::string("Function ") + function);
        return false;
    }
    // The stress functions pass 4 walls and the twist functions 2. A side of 30 with a wall of 10
    // is therefore accepted for the twist and refused for the stress.
    if (H < walls * T || B < walls * T) {
        detail::refuseUntitled(named("板厚が不適当  H =", H) + named("   B =", B) + named("   T =", T));
        return false;
    }
    return true;
}

struct Closed {
    double Ae, Se;
};

// Ae, Se, Re and the weight of a rectangular pipe into V_ row 0.
Closed closedSideResults(const Edition& e, double H, double B, double T) {
    const Closed c{closedAe(H, B, T), closedSe(H, B, T)};
    // Re takes the unrounded Ae and Se, unlike the catalog tables, which round both first.
    fw::V_(0, 0) = fw::Pround_Sig(e.fourG * T * c.Ae * c.Ae / c.Se, 3);
    fw::V_(0, 1) = fw::Pround_Sig(c.Ae, 3);
    fw::V_(0, 2) = fw::Pround_Sig(c.Se, 3);
    // Four quarter rings of radii 2T and T, four straight walls.
    const double ring = 3.141592653589793 * ((2 * T) * (2 * T) - T * T) / 2;
    // ring is half of a full ring, two of the four corners, hence the factor 2. Each straight wall
    // is its side less 4T, which makes 2 * (H + B - 8T) in all.
    fw::V_(0, 3) = fw::Pround_Sig(kSteel * (2 * ring + 2 * T * (H + B - 8 * T)), 3);
    return c;
}

}  // namespace

// A square bar gives 2.03 + 2.85 = 4.88. The floor of 3 takes over at a ratio of about 30.5.
double flatK1(double r) { return fw::Max2(3, 2.03 / std::pow(r, 0.762) + 2.85); }
double flatK2(double r) { return fw::Max2(3, 4.022 / std::pow(r, 1.568) + 3.09); }

double closedAe(double H, double B, double T) { return (H - T) * (B - T) - 0.85840734641021 * (1.5 * T) * (1.5 * T); }
double closedSe(double H, double B, double T) { return 2 * (H + B) - 6.5752220392306295 * T; }

// The stress does not depend on G, so neither Re nor K2 is written, and those cells keep what an
// earlier call left.
float KukeiSt(const Edition&, float Tor, float H, float B) {
    if (!flatSides(Tor, H, B, "KukeiSt")) return 0;
    const double k1 = flatK1(double(H) / B);
    fw::V_(0, 1) = fw::Pround_Sig(k1, 4);
    fw::V_(0, 3) = fw::Pround_Sig(kSteel * H * B, 3);
    // The 1000 turns N*m into N*mm. For 100 N*m on 50 x 10, 1000 * 3.4455 * 100 / (50 * 10 * 10) =
    // 68.91, given as 68.9.
    return detail::result(1000 * k1 * Tor / (double(H) * B * B), "KukeiSt");
}

float KukeiARadMm(const Edition& e, float Tor, float H, float B) {
    if (!flatSides(Tor, H, B, "KukeiARadMm")) return 0;
    const float k2 = flatTwistSideResults(e, H, B);
    return detail::result(e.flatRad * k2 * Tor / (double(H) * B * B * B), "KukeiARadMm");
}

float KukeiADegM(const Edition& e, float Tor, float H, float B) {
    if (!flatSides(Tor, H, B, "KukeiADegM")) return 0;
    const float k2 = flatTwistSideResults(e, H, B);
    return detail::result(e.flatDeg * k2 * Tor / (double(H) * B * B * B), "KukeiADegM");
}

float PipeCSt(const Edition& e, float Tor, float H, float B, float T) {
    if (!closedPipe(Tor, H, B, T, 4, "PipeCSt")) return 0;
    const Closed c = closedSideResults(e, H, B, T);
    return detail::result(1000 * Tor / (2 * c.Ae * T), "PipeCSt");
}

float PipeCARadMm(const Edition& e, float Tor, float H, float B, float T) {
    if (!closedPipe(Tor, H, B, T, 2, "PipeCARadMm")) return 0;
    const Closed c = closedSideResults(e, H, B, T);
    return detail::result(e.closedRad * c.Se / (c.Ae * c.Ae * T) * Tor, "PipeCARadMm");
}

float PipeCADegM(const Edition& e, float Tor, float H, float B, float T) {
    if (!closedPipe(Tor, H, B, T, 2, "PipeCADegM")) return 0;
    const Closed c = closedSideResults(e, H, B, T);
    return detail::result(e.closedDeg * c.Se / (c.Ae * c.Ae * T) * Tor, "PipeCADegM");
}

}  // namespace torsion
