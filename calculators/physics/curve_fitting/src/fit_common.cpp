/*
 * Builds the point-count message, rounds coefficients for R_, and records in row 0 which fit was
 * made and on which rows, so that the result page can read it back.
 */
#include "fit_common.h"

#include <cmath>

#include "fw/number_text.h"
#include "fw/rounding.h"
#include "fw/tables.h"

namespace curve_fitting::detail {

std::string pointCountText(int N, int Ista, int Iend) {
    return "デ－タ個数 = " + fw::NumTextSigned(N) + "  Ista = " + fw::NumTextSigned(Ista) +
           "  Iend = " + fw::NumTextSigned(Iend);
}

// Infinity becomes 0 too, not only NaN.
float round4(double x) { return std::isfinite(x) ? fw::Pround_Sig(x, 4) : 0.0f; }

void writeHeader(int kind, int Ix, int Iy, int Ista, int Iend, float Xmin, float Xmax, const std::string& xTitle,
                 const std::string& upperTitle) {
    // Both ends count, so rows 3 to 12 give 10 points in column 7; kind 23 means log type 3.
    const float header[] = {static_cast<float>(kind),
                            static_cast<float>(Ix),
                            static_cast<float>(Iy),
                            static_cast<float>(Ista),
                            static_cast<float>(Iend),
                            Xmin,
                            Xmax,
                            static_cast<float>(Iend - Ista + 1)};
    for (int j = 0; j <= 7; ++j) fw::R_(0, j) = header[j];
    fw::R_Txt(0, 1) = xTitle;
    fw::R_Txt(0, 2) = upperTitle;
}

}  // namespace curve_fitting::detail
