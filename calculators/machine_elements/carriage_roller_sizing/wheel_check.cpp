/*
 * Walks the catalog rows of one bearing series per arrangement and keeps the first row that
 * passes, so the pick is the smallest bearing only while the rows stand in order of size.
 * checkWheels refuses unusable inputs, fills the shared catalog tables if they are empty, and
 * works out hardness and contact pressure once per arrangement. checkRow then computes a row's
 * cells and its verdict together, so a result column shows the figures behind the decision.
 */
#include "wheel_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogs/ball_bearings.h"
#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "svc/services.h"

namespace carriage_roller_sizing {

namespace {

constexpr const char* kTitle = "Sub c_Wheel_O";
// Counted for the bare outer ring in arrangement 1, in place of the input Hw.
constexpr float kBareWheelHRC = 50;
// Width x diameter x Sc^2 over this divisor: this check's contact load.
constexpr double kContactDivisor = 7350;
constexpr double kPi = 3.1416;
// The outer-ring exponent is capped so that 10^e stays finite.
constexpr double kMaxRingExponent = 30;
// Limits only the displayed outer-ring lives and factor; the pass decision uses the full values.
constexpr float kShownLimit = 99999;

const catalogs::CatalogTable& seriesOf(int k) {
    switch (k) {
        case 1:
        case 4: return catalogs::BeaBa63_;
        case 2: return catalogs::BeaBa60_;
        default: return catalogs::BeaBa62_;
    }
}

float sig3(double x) { return fw::Pround_Sig(x, 3); }

// Allowable bending stress of the pin by the bare bearing's chamfer.
float bareBearingPinStress(float r) {
    if (r < 1) return 8;
    if (r <= 2) return 10;
    return 12;
}

// One catalog row's values for arrangement k; `passes` as the checks decide.
struct RowCheck {
    std::array<float, kResultRows + 1> value{};
    bool passes = false;
};

// Needs a load and a stroke other than 0, since both end up in divisors; checkWheels refuses those
// inputs first.
RowCheck checkRow(const WheelInputs& in, int k, const catalogs::CatalogTable& t, int j, float HB_w, float HB_r,
                  float Sc) {
    const float No = t(j, 1), d = t(j, 2), D = t(j, 3), B = t(j, 4), r = t(j, 5), Cr = t(j, 6), Cor = t(j, 7),
                P1 = t(j, 9);
    const double P = static_cast<double>(in.Ef) * std::fabs(in.Fw);
    const bool bare = k == 1;
    const int n = bare ? 1 : 2;
    // A bare bearing rolls on its own outer ring and touches over B less both chamfers: 15 - 2 =
    // 13 for 6304.
    double Dw = D, Ww = B, J = B - 2 * r;
    if (!bare) {
        const double Z = tyreDiameter(d, D);
        Dw = in.Dwi >= Z ? in.Dwi : Z;
        // For 6304 this is 30 + 4 - 2 = 32, and J is 30 when Bwe is below 2, so the wheel is 32
        // wide.
        const double T = 2 * B + std::trunc(0.007603 * std::pow(D, 1.398) + 2.421) - 2 * r;
        J = in.Bwe < 2 ? 2 * B : in.Bwe;
        Ww = T < J ? J : T;
    }
    // Turns per reciprocation, which is two strokes: 800 / (3.1416 x 52) = 4.9 for a bare 6304 at
    // stroke 400. Dividing by it turns 34.0 million revolutions into 6.95 million reciprocations.
    const double N_r = 2 * static_cast<double>(in.Stw) / (kPi * Dw);
    const double F_c = contactLoad(static_cast<float>(J), static_cast<float>(Dw), Sc);
    const double fs = n * static_cast<double>(Cor) / P;
    const double L_r = std::pow(n * static_cast<double>(Cr) / P, 3);
    const double L_x = L_r / N_r;
    const float sigma = bare ? bareBearingPinStress(r) : 14;
    double a = 0, M = 0;
    if (in.Typ_Pin == 1) {
        a = (bare ? 0.75 : 1.2) * B + std::min(3.0, static_cast<double>(d) / 10);
        M = P * a;
    } else {
        // Here a is the whole span between the supports, and a load at its centre gives a moment
        // of P * a / 4.
        a = 1.2 * Ww + std::min(6.0, static_cast<double>(d) / 10);
        M = P * a / 4;
    }
    const double d_p = std::cbrt(32 * M / (kPi * sigma));

    RowCheck row;
    auto& v = row.value;
    // The order is the row numbering of the result table from row 1 on; moving a cell changes what
    // readers of value[] get.
    const float cells[] = {No,
                           static_cast<float>(n),
                           d,
                           D,
                           B,
                           r,
                           Cr,
                           Cor,
                           sig3(fs),
                           sig3(L_r),
                           sig3(L_x),
                           static_cast<float>(Dw),
                           static_cast<float>(Ww),
                           static_cast<float>(J),
                           HB_w,
                           HB_r,
                           Sc,
                           sig3(F_c),
                           sig3(F_c / P),
                           static_cast<float>(a),
                           sig3(M / 1000),
                           sigma,
                           static_cast<float>(d_p)};
    std::copy(std::begin(cells), std::end(cells), v.begin() + 1);
    bool ringFails = false;
    if (bare) {
        // A row without a break load cannot pass the outer-ring check.
        ringFails = !(P1 > 0);
        if (!ringFails) {
            // 6304 at 500 kgf: K = 500 / 1679 = 0.298, e = 5.89, 0.78 million revolutions, 0.159
            // million reciprocations, and a factor of 1.59 for a life of 0.1. The cap takes hold
            // below a K of about 0.035.
            const double K = P / P1;
            const double e = std::min(190 * std::pow(250 * K, -0.873) + 1.48, kMaxRingExponent);
            const double L_o = std::pow(10.0, e) / 1e6;
            const double L_ox = L_o / N_r;
            const double f_o = L_ox / in.Life_min;
            v[24] = P1;
            v[25] = static_cast<float>(K);
            v[26] = sig3(std::min<double>(kShownLimit, L_o));
            v[27] = sig3(std::min<double>(kShownLimit, L_ox));
            v[28] = sig3(std::min<double>(kShownLimit, f_o));
            ringFails = !(f_o >= 1);
        }
    }
    // Comparisons written so that a NaN fails the row.
    row.passes = fs >= 0.5 && L_x >= in.Life_min && d >= d_p && !ringFails;
    return row;
}

}  // namespace

float wheelHardnessHB(float hrc) {
    const double h = hrc;
    return fw::Pround_Sig(5.8704e-4 * h * h * h + 0.051405 * h * h + 2.4553 * h + 152, 3);
}

float contactPressure(float hrRail, float hrWheel, float HB_Plus) {
    const float HB_r = wheelHardnessHB(hrRail);
    // For HRC 5 and 50 with an excess of 250 the wheel counts min(477, 416) = 416, and 0.14 (166 +
    // 416) - 7 = 74.48 becomes 74.5.
    const float HB_w = std::min(wheelHardnessHB(hrWheel), HB_r + HB_Plus);
    return fw::Pround_Sig(0.14 * (static_cast<double>(HB_r) + HB_w) - 7, 3);
}

float tyreDiameter(float d, float D) {
    float Z = std::trunc(D + 0.8f * (D - d) + 1);
    // For 91 the fraction of 9.1 times 10 is only nearly 1, so it is rounded before the
    // comparisons; 91 then becomes 92, while 95 stays.
    const float last = fw::Pround(10 * static_cast<double>(fw::Frac_Part(Z / 10.0)), 0);
    if (last == 1 || last == 3 || last == 7 || last == 9) Z += 1;
    return Z;
}

float contactLoad(float J, float Dw, float Sc) {
    return static_cast<float>(static_cast<double>(J) * Dw * Sc * Sc / kContactDivisor);
}

WheelCheck checkWheels(const WheelInputs& in) {
    WheelCheck out;
    auto refuse = [&out](WheelError e, float v) {
        out.error = e;
        out.errorValue = v;
        return out;
    };
    // A NaN fails every check below: no computation runs on it.
    if (!(in.Typ_Pin >= 1 && in.Typ_Pin <= 2)) return refuse(WheelError::Typ_Pin, in.Typ_Pin);
    if (!(in.Ef >= 1) || !std::isfinite(in.Ef)) return refuse(WheelError::Ef, in.Ef);
    if (in.Fw == 0 || !std::isfinite(in.Fw)) return refuse(WheelError::Fw, in.Fw);
    if (in.Stw == 0 || !std::isfinite(in.Stw)) return refuse(WheelError::Stw, in.Stw);
    // Set before the life check, so a call refused for its life still reports a hard rail.
    out.hardRail = in.Hr > 11;
    if (in.Life_min == 0 || !std::isfinite(in.Life_min)) return refuse(WheelError::Life_min, in.Life_min);
    if (catalogs::itemCount(catalogs::BeaBa60_) == 0) catalogs::d_BeaBa();

    // 0 counts as not given and becomes 250; larger values are held at 270.
    float HB_Plus = in.HB_Plus == 0 ? 250 : in.HB_Plus;
    if (HB_Plus > 270) HB_Plus = 270;
    const float HB_r = wheelHardnessHB(in.Hr);
    for (int k = 1; k <= kArrangements; ++k) {
        const catalogs::CatalogTable& t = seriesOf(k);
        const float HB_w = std::min(wheelHardnessHB(k == 1 ? kBareWheelHRC : in.Hw), HB_r + HB_Plus);
        const float Sc = fw::Pround_Sig(0.14 * (static_cast<double>(HB_r) + HB_w) - 7, 3);
        const int rows = catalogs::itemCount(t);
        for (int j = 1; j <= rows; ++j) {
            const RowCheck row = checkRow(in, k, t, j, HB_w, HB_r, Sc);
            // If the series runs out without a pass, the column keeps found false and its zeros.
            if (!row.passes) continue;
            out.column[k].found = true;
            out.column[k].value = row.value;
            break;
        }
    }
    return out;
}

std::string wheelErrorText(WheelError error, float value) {
    const char* name = "";
    switch (error) {
        // Only this name carries an equals sign, so the texts read "Typ_Pin = 3" but "Fw 0".
        case WheelError::Typ_Pin: name = "Typ_Pin = "; break;
        case WheelError::Ef: name = "Ef "; break;
        case WheelError::Fw: name = "Fw "; break;
        case WheelError::Stw: name = "Stw "; break;
        case WheelError::Life_min: name = "Life_min "; break;
        case WheelError::None: return "";
    }
    return name + fw::NumText(value);
}

std::string hardRailWarning() {
    return std::string("指定硬度 が高すぎませんか") + "\r\r" + "軌道用ﾚ-ﾙでも 11 (HRC) です";
}

}  // namespace carriage_roller_sizing
