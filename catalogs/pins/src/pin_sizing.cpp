/*
 * Tries the standard diameters upward and returns the first pin whose bending, bearing and shear
 * stresses all pass. D_Pin_1 and D_Pin_2 follow the same path: check the allowable stress, fill in
 * defaults, store the inputs, then work out bush width, moment and stresses for each diameter.
 * Pin_Inp is rewritten before the search but Pin_Res only on success, so the two lists can belong
 * to different calls.
 */
#include "pins/pin_sizing.h"

#include <array>
#include <initializer_list>
#include <string>

#include "fw/convert.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace pins {

fw::Table1<float> Pin_Inp("Pin_Inp", 1, 8);
fw::Table1<float> Pin_Res("Pin_Res", 1, 9);

namespace {
RESETS_ENTRY("pins", resets::Layer::Catalogs, &resetPins);
}  // namespace

namespace {

// Must stay ascending: the searches stop at the first pass, so order is what makes the result the
// smallest.
constexpr std::array<float, 16> kDiameters{10, 12, 15, 17, 20, 25, 30, 35, 40, 45, 50, 60, 75, 80, 90, 100};
constexpr std::array<float, 16> kSidePlates{4.5f, 6, 9, 12, 16, 19, 22, 25, 28, 32, 35, 40, 45, 50, 55, 60};
constexpr float kNoPlate = 1000;
constexpr float kPlateBearing = 14;  // allowable bearing pressure of the side plates
constexpr float kSmMaxLimit = 20;

// Zero means "not given", so a real zero, such as no clearance, cannot be asked for.
float orDefault(float v, float def) { return v == 0 ? def : v; }

// Sm_max 0 -> 16; above 20 the program ends after its box.
float allowableStress(float Sm_max, const char* title, const char* tail) {
    const float sm = orDefault(Sm_max, 16);
    // Runs before storeInputs, so a rejected call leaves Pin_Inp as it was.
    if (sm > kSmMaxLimit) fw::endAfterMessage("Sm_max = " + fw::NumText(sm) + tail, svc::kOkOnly, title);
    return sm;
}

// Bush width B = B/D x D, held to B_max when that is given.
float bushWidth(float B_D, float D, float B_max) {
    const float B = B_D * D;
    // With B/D 0.8 and B_max 50, D 60 keeps its 48 mm, while D 75 would need 60 and is held to 50.
    return B_max > 0 && B > B_max ? B_max : B;
}

struct Stresses {
    float bending, bearing, shear;
};

// Solid round section: bending uses pi d^3 / 32, shear the full area and bearing the projected
// area B d. For P 4000, B 28 and D 35 the bearing pressure is 4000 / 980 = 4.08.
Stresses stresses(float P, float moment, float B, float D) {
    const double d = D;
    return {fw::CSng(moment / (3.1416 * d * d * d / 32)), fw::CSng(P / (static_cast<double>(B) * d)),
            fw::CSng(P / (0.7854 * d * d))};
}

bool passes(const Stresses& s, float Sm_max, float p_a) {
    // A stress equal to its limit passes; a NaN fails each comparison, so such a load finds no
    // diameter.
    return s.bending <= Sm_max && s.bearing <= p_a && s.shear <= 0.8 * Sm_max;
}

float sidePlate(float P, float D) {
    // Each plate takes half the load: P 500 at D 12 needs 250 / 168 = 1.49 mm, so the 4.5 mm
    // plate.
    const double needed = (P / 2.0) / (kPlateBearing * static_cast<double>(D));
    for (float m : kSidePlates)
        if (needed <= m) return m;
    return kNoPlate;
}

void storeInputs(std::initializer_list<float> values) {
    // Clearing first leaves no entries 7 and 8 from an earlier cantilever call when only six
    // values follow.
    Pin_Inp.clear();
    int i = 1;
    for (float v : values) Pin_Inp(i++) = v;
}

void noDiameter(const std::string& prompt, const char* title) { svc::services().msgBox(prompt, svc::kOkOnly, title); }

}  // namespace

float D_Pin_1(float P, float B_max, float Sm_max, float p_a, float B_D, float t_D, float a_B, float c_D) {
    const float sm = allowableStress(Sm_max, "Function D_Pin_1", "");
    B_max = orDefault(B_max, 100);
    p_a = orDefault(p_a, 5);
    B_D = orDefault(B_D, 0.8f);
    t_D = orDefault(t_D, 0.1f);
    a_B = orDefault(a_B, 0.5f);
    c_D = orDefault(c_D, 0.05f);
    storeInputs({P, sm, B_max, p_a, t_D, B_D, a_B, c_D});

    for (float D : kDiameters) {
        const float B = bushWidth(B_D, D, B_max);
        // The rounded clearance enters the lever arm: at D 35, 1.75 becomes 1.8 and L = 14 + 3.5 +
        // 1.8 = 19.3 mm.
        const float c = fw::Pround(c_D * D, 1);
        const float t = t_D * D;
        const float L = a_B * B + t + c;
        const double moment = static_cast<double>(P) * L;
        const Stresses s = stresses(P, fw::CSng(moment), B, D);
        if (!passes(s, sm, p_a)) continue;
        Pin_Res(1) = D;
        Pin_Res(2) = fw::Pround(B, 1);
        Pin_Res(3) = fw::Pround(t, 1);
        Pin_Res(4) = fw::Pround(L, 1);
        Pin_Res(5) = fw::Pround_Sig(moment / 1000, 3);
        Pin_Res(6) = fw::Pround_Sig(s.bending, 3);
        Pin_Res(7) = fw::Pround_Sig(s.shear, 3);
        Pin_Res(8) = fw::Pround(s.bearing, 1);
        Pin_Res(9) = fw::Pround(c, 2);
        return D;
    }
    noDiameter("in c_Pin_1     D = 100 でも仕様を満足しない ", "Function D_Pin_1");
    return 0;
}

float D_Pin_2(float P, float B_max, float Sm_max, float p_a, float B_D, float c_D) {
    const float sm = allowableStress(Sm_max, "Function D_Pin_2", " です");
    B_max = orDefault(B_max, 100);
    p_a = orDefault(p_a, 5);
    B_D = orDefault(B_D, 0.8f);
    c_D = orDefault(c_D, 0.05f);
    storeInputs({P, sm, B_max, p_a, B_D, c_D});

    for (float D : kDiameters) {
        const float B = bushWidth(B_D, D, B_max);
        const float m = sidePlate(P, D);
        // Bush, a clearance on each side and half of each plate: at D 12, 9.6 + 1.2 + 4.5 = 15.3
        // mm.
        const float L = B + 2 * c_D * D + m;
        // Central load on two supports: 500 x 15.3 / 4 = 1912.5 kgf*mm, stored below as 1.91
        // kgf*m.
        const float M = fw::CSng(static_cast<double>(P) * L / 4);
        const Stresses s = stresses(P, M, B, D);
        if (!passes(s, sm, p_a)) continue;
        Pin_Res(1) = D;
        Pin_Res(2) = fw::Pround(B, 1);
        Pin_Res(3) = fw::Pround(m, 1);
        Pin_Res(4) = fw::Pround(L, 1);
        Pin_Res(5) = fw::Pround_Sig(M / 1000.0, 3);
        Pin_Res(6) = fw::Pround_Sig(s.bending, 3);
        Pin_Res(7) = fw::Pround_Sig(s.shear, 3);
        Pin_Res(8) = fw::Pround_Sig(s.bearing, 3);
        Pin_Res(9) = fw::Pround(c_D * D, 2);
        return D;
    }
    noDiameter("D = 100 でも仕様を満足しない ", "Function D_Pin_2");
    return 0;
}

void resetPins() {
    Pin_Inp.clear();
    Pin_Res.clear();
}

}  // namespace pins
