/*
 * Rounds a calculated motor output or reducer ratio up to a standard size. Two constant arrays
 * hold the sizes in ascending order, and each lookup returns the first step that is large enough.
 * The public tables are filled from the same arrays on request.
 */
#include "motor_ratings/motor_ratings.h"

#include <cmath>

#include "fw/messages.h"
#include "resets/registry.h"

namespace motor_ratings {

fw::Table1<float> Pm_List("Pm_List", 0, 20);
fw::Table1<float> Retio_RED_List("Retio_RED_List", 0, 18);

namespace {

// The lookups keep their own copy of the steps, so they answer whether or
// not a list was filled.
constexpr float kMotorOutputs[] = {0.1f, 0.2f,  0.4f, 0.75f, 1.5f, 2.2f, 3.7f, 5.5f, 7.5f, 11,
                                   15,   18.5f, 22,   30,    37,   45,   55,   75,   90,   110};
constexpr float kReducerRatios[] = {5, 10, 15, 20, 30, 40, 50, 60, 80, 100, 150, 200, 250, 300, 500, 1000, 1500, 2000};

template <std::size_t N>
void fill(fw::Table1<float>& list, const float (&steps)[N]) {
    // The count goes in element 0, so steps[i] lands in element i + 1: 0.75 kW, steps[3], becomes
    // Pm_List(4).
    list(0) = static_cast<float>(N);
    for (std::size_t i = 0; i < N; ++i) list(static_cast<int>(i) + 1) = steps[i];
}

void clearLists() {
    Pm_List.clear();
    Retio_RED_List.clear();
}
RESETS_ENTRY("motor_ratings", resets::Layer::Modules, &clearLists);

}  // namespace

void Pm_Table() { fill(Pm_List, kMotorOutputs); }
void Retio_RED_Table() { fill(Retio_RED_List, kReducerRatios); }

float FNPm(float Pme) {
    // Negated so that NaN, which fails every comparison, also gets the box.
    if (!(Pme >= 0.0005f) || Pme > 110) {
        fw::Msg_1("Pme", Pme, "Function FNPm");
        return 0;
    }
    if (Pme < 0.001f) return 0;
    for (float step : kMotorOutputs)
        if (Pme <= step) return step;
    return 0;  // not reached: the last step is the upper bound
}

float FNRetio_RED_T(float ratio) {
    // The 1 % allowance: 50.5 becomes 49.995 and takes 50, while 51 becomes 50.49 and takes 60.
    const double b = 0.99 * ratio;
    if (!(b > 0)) {
        fw::Msg_1("減速比", ratio, "Function FNRetio_RED_T");
        return 0;
    }
    if (b > 2000) {
        fw::Msg_1("市販の減速比 max は 2000  now", ratio, "Function FNRetio_RED_T");
        return 0;
    }
    if (b <= 5) return 5;
    for (float step : kReducerRatios)
        if (b <= step) return step;
    return 0;  // not reached
}

}  // namespace motor_ratings
