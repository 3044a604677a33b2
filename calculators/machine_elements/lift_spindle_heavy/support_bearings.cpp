#include "fw/rounding.h"
#include "fw/tables.h"
#include "lift_spindle_heavy.h"
#include "tapered/pair_life.h"
#include "tapered/pair_search.h"

namespace lift_spindle_heavy {

namespace {

// The layout of the screw end the pair is searched for (kgf, mm).
constexpr float kRadialLoad = 100, kRadialLoadAt = 90, kPreload = 20;
constexpr float kLeastBore1 = 20, kLeastBore2 = 0;

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Bearing k (column k) of the comparison table the search left.
SupportBearing fromTable(int k, float life) {
    return {.No = static_cast<int>(fw::O_(1, k)),
            .designation = trimmed(fw::O_Txt(0, k)),
            .d = fw::O_(2, k),
            .D = fw::O_(3, k),
            .T = fw::O_(4, k),
            .Lh = life};
}

}  // namespace

float supportAxialLoad(float F) { return fw::Pround(1000.0 * F / 9.8, 0); }

SupportPair selectSupportBearings(float Fa, float n, float Lh) {
    // Only the pair found is wanted: no step is shown, no table printed.
    tapered::Disp_Time = 0;
    tapered::Lh_Print = 0;
    tapered::Lh_Print_End = 0;
    tapered::c_BeaT2(tapered::kDifferentTypes, tapered::kBackToBack, kBearingSpan, kRadialLoad, kRadialLoadAt, Fa,
                     kPreload, kLeastBore1, kLeastBore2, n, Lh);
    SupportPair pair;
    pair.Fa = Fa;
    if (tapered::BeaT_NG == -1) return pair;
    pair.found = true;
    pair.bearing1 = fromTable(1, tapered::BeaT_Lh_1);
    pair.bearing2 = fromTable(2, tapered::BeaT_Lh_2);
    return pair;
}

}  // namespace lift_spindle_heavy
