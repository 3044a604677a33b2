#include <cmath>
#include <utility>

#include "fw/convert.h"
#include "fw/messages.h"
#include "graphs/linear_axes.h"

namespace graphs {
namespace {

// Only a range narrower than a tenth of its bound nearest to zero is
// widened; the axis ticks then still differ in their three digits.
void widen(float& lo, float& hi) {
    if (lo == hi && lo == 0) {
        lo = -1;
        hi = 1;
        return;
    }
    if (lo > 0 && hi < 1.1 * lo) {
        lo = fw::CSng(0.95 * lo);
        hi = fw::CSng(1.05 * hi);
    } else if (hi < 0 && lo > 1.1 * hi) {
        lo = fw::CSng(1.05 * lo);
        hi = fw::CSng(0.95 * hi);
    }
}

void checkFinite(const char* lowName, float& lo, const char* highName, float& hi, const std::string& title) {
    if (std::isfinite(lo) && std::isfinite(hi)) return;
    fw::Msg_2(lowName, lo, highName, hi, title);
    fw::endProgram();
}

}  // namespace

void Grid_Range(const std::string& Title, float& Xmin, float& Xmax, float& Ymin, float& Ymax) {
    checkFinite("Xmin", Xmin, "Xmax", Xmax, Title);
    checkFinite("Ymin", Ymin, "Ymax", Ymax, Title);
    if (Xmax < Xmin) std::swap(Xmin, Xmax);
    if (Ymin > Ymax) std::swap(Ymin, Ymax);
    widen(Xmin, Xmax);
    widen(Ymin, Ymax);
}

}  // namespace graphs
