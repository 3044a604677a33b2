/*
 * Shows the torsion functions' messages through the svc services and rounds their results.
 */
#include "refusal.h"

#include <cmath>
#include <limits>

#include "fw/rounding.h"
#include "fw/variant.h"
#include "svc/services.h"

namespace torsion::detail {

void refuse(const std::string& text, const std::string& title) { svc::services().msgBox(text, svc::kOkOnly, title); }

void refuseUntitled(const std::string& text) { refuse(text, fw::programName()); }

float result(double v, const char* function) {
    // Tested while still a double, since narrowing a value above about 3.4e38 would overflow. NaN
    // is refused too.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        refuse("計算 出来ない 数値 です", std::string("Function ") + function);
        return 0;
    }
    return fw::Pround_Sig(v, 3);
}

}  // namespace torsion::detail
