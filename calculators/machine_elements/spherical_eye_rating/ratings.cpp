#include <cmath>
#include <string>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"
#include "linear_motion/rod_end_catalog.h"
#include "spherical_eye_rating.h"

namespace spherical_eye_rating {

namespace {

constexpr double kNewtonsPerKgf = 9.8;
constexpr int kSizes = 10;

// "NHS  8T", "NHS 10T": the size in its signed form after the type, one
// blank less from 10 on.
std::string designation(const char* type, float size) {
    return std::string(type) + (size < 10 ? " " : "") + fw::NumTextSigned(size) + "T";
}

// Columns first..first + 6 of row k: designation, size, Cs and the loads.
void fillHalf(int k, int first, const char* type, float size, const Rating& r) {
    fw::R_Txt(k, first) = designation(type, size);
    fw::R_(k, first + 1) = fw::Pround_Sig(size, 3);
    fw::R_(k, first + 2) = r.Cs;
    fw::R_(k, first + 3) = r.Pmax;
    fw::R_(k, first + 4) = r.PmaxKgf;
    fw::R_(k, first + 5) = r.Cd;
    fw::R_(k, first + 6) = r.CdKgf;
}

}  // namespace

Rating rate(float Cs, float f, float n) {
    const double Pmax = Cs / static_cast<double>(f);
    const double Cd = Cs / std::pow(static_cast<double>(n), 1.0 / 3.0);
    return {fw::Pround_Sig(Cs, 3), fw::Pround_Sig(Pmax, 3), fw::Pround_Sig(Pmax / kNewtonsPerKgf, 3),
            fw::Pround_Sig(Cd, 3), fw::Pround_Sig(Cd / kNewtonsPerKgf, 3)};
}

void fillRatings(float f, float n) {
    using linear_motion::Rod_End_NHS_T_;
    using linear_motion::Rod_End_NOS_T_;
    fw::Ri_MAX = kSizes;
    for (int k = 1; k <= kSizes; ++k) {
        const float size = Rod_End_NHS_T_(k, 0);
        fillHalf(k, 1, "NHS", size, rate(Rod_End_NHS_T_(k, 17), f, n));
        fillHalf(k, 8, "NOS", size, rate(Rod_End_NOS_T_(k, 13), f, n));
    }
}

}  // namespace spherical_eye_rating
