/*
 * Sizes the square bar and pin of a cylinder knuckle from the bore, the pressure, the number of
 * cylinders and the span. sizeKnuckle checks the shared inputs, turns the thrust into a pin load
 * and a bending moment, and lets firstBar try the standard widths. sizeKnuckles runs this for the
 * rod end and, for types 2 and 4, the head end, and stores the results for the selection. A
 * failure is reported in a message box and comes back as width 0.
 */
#include "cylinders/knuckle_sizing.h"

#include <cmath>
#include <optional>
#include <string>

#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "pins/pin_sizing.h"
#include "svc/services.h"

namespace cylinders {
namespace {

constexpr double kKnuckleSizingPi = 3.14159265358979;
constexpr double kYoung = 21000;          // kgf/mm^2
constexpr double kAllowedStress = 14;     // kgf/mm^2
constexpr double kDeflectionShare = 500;  // allowed deflection: span / 500
constexpr double kPinMargin = 1.6;        // the bar is at least this many pin diameters wide

constexpr const char* kKnuckleSizingTitle = "Function SL_Bkn";

void reportKnuckleSizing(const std::string& prompt) { svc::services().msgBox(prompt, svc::kOkOnly, kKnuckleSizingTitle); }

// The first misuse of the inputs, reported; false when there is none.
bool misusedKnuckleSizing(float L) {
    // Written as a negated range so that a count that is not a number is refused too; the pressure
    // and length checks below do the same.
    if (!(N_Cyl >= 1 && N_Cyl <= 2)) {
        reportKnuckleSizing("ｼﾘﾝﾀﾞ個数 =" + fw::NumTextSigned(N_Cyl));
        return true;
    }
    if (Kc == 0) {
        reportKnuckleSizing("Kc =" + fw::NumTextSigned(Kc));
        return true;
    }
    if (Kc < 5 && L_kn_T == 0) {
        reportKnuckleSizing("L_kn_T = 0");
        return true;
    }
    // The head knuckle must be the longer one, because sizeKnuckle adds half the length difference
    // to its load distance.
    if (twoKnuckleType() && L_kn_T >= L_kn_B) {
        reportKnuckleSizing("L_kn_B =" + fw::NumTextSigned(L_kn_B) + "    L_kn_T =" + fw::NumTextSigned(L_kn_T));
        return true;
    }
    if (Dc == 0) {
        reportKnuckleSizing("Dc =" + fw::NumTextSigned(Dc));
        return true;
    }
    // Every bore of the type's own table has a knuckle.
    loadIfEmpty();
    const catalogs::CatalogTable* table = cylinderTable(Kc);
    if (!table || rowOfBore(*table, Dc) == 0) {
        reportKnuckleSizing("指定したｼﾘﾝﾀﾞ径はない");
        return true;
    }
    if (!(P_Cyl > 0)) {
        reportKnuckleSizing("油圧圧力 =" + fw::NumTextSigned(P_Cyl));
        return true;
    }
    if (!(L > 0)) {
        reportKnuckleSizing("ﾅｯｸﾙ長さ =" + fw::NumTextSigned(L));
        return true;
    }
    return false;
}

struct Bar {
    float width;
    double stress, deflection;
};

// Takes the widths in list order and returns the first that passes the pin margin, the stress
// limit and the deflection limit. Empty when none does.
std::optional<Bar> firstBar(float F, float L, double M, double l, float pin) {
    const bool oneCylinder = N_Cyl == 1;
    for (float u : kKnuckleWidths) {
        if (u < kPinMargin * pin) continue;
        const double w = u;
        // Section modulus of a square bar, w^3/6: a width of 50 gives 20833 mm^3, which at 14
        // kgf/mm^2 carries about 291667 kgf mm.
        const double stress = M / (w * w * w / 6);
        if (stress > kAllowedStress) continue;
        const double I = w * w * w * w / 12;
        const double span = L;
        // Simply supported bar: one load at mid-span, or two equal loads F, each at distance l
        // from its end. The limit follows the span, so 400 mm allows 0.8 mm.
        const double deflection = oneCylinder ? F * span * span * span / (48 * kYoung * I)
                                              : F * l * (3 * span * span - 4 * l * l) / (24 * kYoung * I);
        if (span / kDeflectionShare >= deflection) return Bar{u, stress, deflection};
    }
    return std::nullopt;
}

}  // namespace

Knuckle sizeKnuckle(float L) {
    if (misusedKnuckleSizing(L)) return {};
    const double bore = Dc / 10.0;
    const float F = fw::CSng(kKnuckleSizingPi / 4 * bore * bore * P_Cyl);
    // The pin carries half the total thrust. At bore 80 and pressure 140, F is about 7037 kgf, so
    // one cylinder loads the pin with about 3519 and two load it with the full F.
    const float pinLoad = fw::CSng(static_cast<double>(N_Cyl) * F / 2);
    const float pin = pins::D_Pin_1(pinLoad, 0, 0, 0, 0, 0, 0, 0);
    // Without a pin the bar has no lower bound: stop rather than size it.
    if (pin == 0) {
        reportKnuckleSizing("ﾅｯｸﾙのﾋﾟﾝ径が決まらない   ﾋﾟﾝ荷重 =" + fw::NumTextSigned(pinLoad));
        return {};
    }
    double l = 0, M = 0;
    if (N_Cyl == 1) {
        M = static_cast<double>(F) * L / 4;
    } else {
        // Distance from the support to the nearer of two cylinders: bore 80 gives 48 mm. With
        // L_kn_T = 400 and L_kn_B = 500 the head knuckle adds 50, making 98.
        l = 1.2 * Dc / 2;
        if (L == L_kn_B) l += (static_cast<double>(L_kn_B) - L_kn_T) / 2;
        M = F * l;
    }
    const std::optional<Bar> bar = firstBar(F, L, M, l, pin);
    if (!bar) {
        reportKnuckleSizing("ﾅｯｸﾙ巾が" + fw::NumTextSigned(kKnuckleWidths.back()) + "でも仕様を満足しない");
        return {};
    }
    // Written only on success. After a two-knuckle sizing these cells hold the head knuckle's
    // figures, as it is sized last.
    fw::V_(1, 1) = pin;
    fw::V_(2, 1) = fw::Pround_Sig(bar->stress, 3);
    fw::V_(3, 1) = fw::Pround_Sig(bar->deflection, 3);
    fw::V_(4, 1) = fw::Pround_Sig(L / bar->deflection, 3);
    fw::V_(5, 1) = fw::CSng(l);
    return {bar->width, pin};
}

float SL_Bkn(float L) { return sizeKnuckle(L).width; }

bool twoKnuckleType() { return Kc == 2 || Kc == 4; }

// The four results are cleared first and stored only once each needed knuckle has succeeded, so a
// false return leaves them all zero. Types above 4 have no knuckle and return true with zeros.
bool sizeKnuckles() {
    B_Kn_T = Dp_Cyl_T = B_Kn_B = Dp_Cyl_B = 0;
    if (Kc > 4) return true;
    const Knuckle rod = sizeKnuckle(L_kn_T);
    if (rod.width == 0) return false;
    Knuckle head;
    if (twoKnuckleType()) {
        head = sizeKnuckle(L_kn_B);
        if (head.width == 0) return false;
    }
    B_Kn_T = rod.width;
    Dp_Cyl_T = rod.pin;
    B_Kn_B = head.width;
    Dp_Cyl_B = head.pin;
    return true;
}

}  // namespace cylinders
