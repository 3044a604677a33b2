#include "gears/gear_torque.h"

#include <cmath>
#include <string>

#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "gears/helical_gear_catalog.h"
#include "svc/services.h"

namespace gears {
namespace {

constexpr const char* kTorNsTitle = "Function Tor_Ns";
constexpr const char* kTorNs100Title = "Function Tor_Ns_100";
constexpr const char* kTorTitle = "Function Tor";

[[noreturn]] void misuse(const std::string& prompt, const char* title) {
    fw::endAfterMessage(prompt, svc::kOkOnly, title);
}

// The module index 1..5 that K names, 0 when it names none.
int moduleIndex(float K) {
    for (int k = 1; k <= kModules; ++k)
        if (K == static_cast<float>(k)) return k;
    return 0;
}

float firstTooth(int k) { return kToothNumbers[NHG_Row_First(k)]; }
float lastTooth(int k) { return kToothNumbers[NHG_Row_Last(k)]; }
bool insideToothRange(int k, float Z) { return Z >= firstTooth(k) && Z <= lastTooth(k); }

// Speed factor of the formula torque by module index: exponent h and factor
// l = 100^-h, so that l Ns^h is 1 at 100 rpm.
struct SpeedFactor {
    double h, l;
};
constexpr SpeedFactor kSpeedFactor[kModules + 1] = {
    {}, {.01319, .941}, {.02087, .909}, {.02053, .91}, {.02541, .89}, {.02849, .877}};

}  // namespace

float Tor_Ns(float K, float Z, float Ns) {
    Gear_Data_Set();
    const int k = moduleIndex(K);
    if (k == 0) misuse("K は 1,2,3,4,5 です　Module が入っていませんか　今は " + fw::NumText(K), kTorNsTitle);
    const float first = fw::V_(NHG_Row_First(k), 0);
    const float last = fw::V_(NHG_Row_Last(k), 0);
    if (!(Z >= first && Z <= last))
        misuse("K =" + fw::NumText(K) + " の 時\r\r歯数 は " + fw::NumText(first) + "～" + fw::NumText(last) +
                   "です\r\r今は 歯数 Z が " + fw::NumText(Z) + " です",
               kTorNsTitle);
    if (!(Ns >= .001f && Ns <= 3000)) misuse("回転数 は 0.001～3000 です　　今は " + fw::NumText(Ns), kTorNsTitle);

    int row = 0;
    for (int i = NHG_Row_First(k); i <= NHG_Row_Last(k); ++i)
        if (fw::V_(i, 0) == Z) row = i;
    if (row == 0) {
        fw::Msg_1("歯数", Z, kTorNsTitle);
        fw::endProgram();
    }

    auto speed = [](int j) { return fw::V_(0, j); };
    auto torque = [&](int j) { return NHG_Tor_Cat_F_(row, j, k); };
    if (Ns <= speed(1)) return torque(1);
    for (int j = 1; j <= kSpeeds; ++j)
        if (Ns == speed(j)) return torque(j);
    for (int j = 1; j < kSpeeds; ++j) {
        if (Ns > speed(j) && Ns < speed(j + 1)) {
            const double t = torque(j) + (static_cast<double>(torque(j + 1)) - torque(j)) * (Ns - speed(j)) /
                                             (static_cast<double>(speed(j + 1)) - speed(j));
            return fw::Pround_Sig(t, fw::Debug_On != 0 ? 4 : 3);
        }
    }
    return torque(kSpeeds);  // not reached: Ns lies within the catalog speeds
}

float Tor_Ns_100(float K, float Z) {
    const int k = moduleIndex(K);
    if (k == 0) misuse("正面モジュール は 1, 2, 3, 4, 5 の何れかです。 now K = " + fw::NumText(K), kTorNs100Title);
    Gear_Label_Set();
    if (!insideToothRange(k, Z)) misuse("歯数 が 標準以外です。 now " + fw::NumText(Z), kTorNs100Title);
    return fw::Pround_Sig(Tor_Ns(K, Z, 100), 3);
}

float Tor(float Kf, float Module, float Z, float Ns) {
    if (!(Kf >= 1)) misuse("負荷係数 が　" + fw::NumText(Kf) + " です。", kTorTitle);
    if (Kf > 2.25f) misuse("負荷係数 が　" + fw::NumText(Kf) + " です。 max でも 2.25 です。", kTorTitle);
    // A speed below zero has no meaning and no power of it; it is refused
    // like a standing gear.
    if (!(Ns > 0)) misuse("Ns 回転数 が　" + fw::NumText(Ns) + " です。", kTorTitle);
    if (Ns > 3000) misuse("回転数 (rpm) が　" + fw::NumText(Ns) + " です。", kTorTitle);
    const float K = 2 * Module - 1;
    const float t100 = Tor_Ns_100(K, Z);  // ends the program for any other module
    const SpeedFactor& f = kSpeedFactor[moduleIndex(K)];
    return fw::Pround_Sig(t100 * f.l * std::pow(static_cast<double>(Ns), f.h) / Kf, 3);
}

float Ns_Keisuu(float Dp, float T) {
    // A pitch diameter of 0 or less gives no thrust factor at all.
    if (!(Dp > 0)) misuse("Dp = " + fw::NumText(Dp), "Function Ns_Keisuu");
    const float kS = fw::Pround_Sig(537.4 / Dp, 3);
    return fw::Pround_Sig(static_cast<double>(kS) * T, 3);
}

void Tor_Data() {
    misuse("Sub の Tor_Data は使わないで下さい\r\r(ex) Tor = Tor_Ns(K, Z, Ns) に変更して下さい", "Sub Tor_Data");
}

}  // namespace gears
