#include <algorithm>
#include <cmath>
#include <utility>

#include "full_page.h"
#include "fw/convert.h"
#include "fw/messages.h"
#include "graphs/linear_axes.h"

namespace graphs {
namespace {

// A range narrower than a tenth of its bound nearest to zero.
bool narrow(float lo, float hi) { return (lo > 0 && hi < 1.1 * lo) || (hi < 0 && lo > 1.1 * hi); }

// Only a narrow range is widened, by 5 % of its bounds: a log axis then
// spans more than its rounded decade values, and constant data get an
// axis around them.
void widen(float& lo, float& hi) {
    if (lo == hi && lo == 0) {
        lo = -1;
        hi = 1;
        return;
    }
    if (!narrow(lo, hi)) return;
    const bool positive = lo > 0;
    lo = fw::CSng((positive ? 0.95 : 1.05) * lo);
    hi = fw::CSng((positive ? 1.05 : 0.95) * hi);
}

// Data far from zero that would fill less than a quarter of an axis
// widened by 5 % of its bounds (years, 1E+08): they would shrink to a few
// millimetres in the middle of the plot. Data that differ only in their
// last digits a single holds (3999998..3999998.5) keep that axis: steps
// of a tenth of their range would not lie apart in single precision.
bool lostInWidening(float lo, float hi) {
    const double range = static_cast<double>(hi) - lo;
    if (!(range > 0) || !narrow(lo, hi)) return false;
    const double a = std::fabs(static_cast<double>(lo)), b = std::fabs(static_cast<double>(hi));
    constexpr double kFinestRange = 1e-4;
    return range < (range + 0.05 * (a + b)) / 4 && range >= kFinestRange * std::max(a, b);
}

// A linear axis tells its ticks apart at any distance from zero, so data
// far from zero keep the axis close to them: 5 % of their own range at
// each end, the ticks then rounding out to the step. Other ranges are
// widened as every axis widens them.
void widenLinear(float& lo, float& hi) {
    if (!lostInWidening(lo, hi)) {
        widen(lo, hi);
        return;
    }
    const double margin = 0.05 * (static_cast<double>(hi) - lo);
    lo = fw::CSng(lo - margin);
    hi = fw::CSng(hi + margin);
}

void checkFinite(const char* lowName, float& lo, const char* highName, float& hi, const std::string& title) {
    if (std::isfinite(lo) && std::isfinite(hi)) return;
    fw::Msg_2(lowName, lo, highName, hi, title);
    fw::endProgram();
}

}  // namespace

namespace detail {

void orderRange(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax) {
    checkFinite("Xmin", Xmin, "Xmax", Xmax, Title);
    checkFinite("Ymin", Ymin, "Ymax", Ymax, Title);
    if (Xmax < Xmin) std::swap(Xmin, Xmax);
    if (Ymin > Ymax) std::swap(Ymin, Ymax);
}

}  // namespace detail

void Grid_Range(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax) {
    detail::orderRange(Title, Xmin, Xmax, Ymin, Ymax);
    widen(Xmin, Xmax);
    widen(Ymin, Ymax);
}

void linearRange(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax) {
    detail::orderRange(Title, Xmin, Xmax, Ymin, Ymax);
    widenLinear(Xmin, Xmax);
    widenLinear(Ymin, Ymax);
}

}  // namespace graphs
