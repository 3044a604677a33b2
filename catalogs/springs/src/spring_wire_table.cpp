#include "springs/spring_wire_table.h"

#include <cmath>

#include "fw/fixed_fields.h"
#include "fw/rounding.h"
#include "resets/registry.h"
#include "springs/spring_rows.h"

namespace springs {

fw::Table2<float> SWP_("SWP_", kWireRows, 11);

namespace {
// Empty until a program loads the table.
void clearSpringWires() { SWP_.clear(); }
RESETS_ENTRY("spring wire table", resets::Layer::Catalogs, &clearSpringWires);
}  // namespace

namespace {

// Allowable bending stress of a grade (kgf/mm^2) fitted over the wire
// diameter d (mm).
double allowableBendingStress(int grade, double d) {
    switch (grade) {
        case 1:  // SWP-A: two fits, no catalog diameter between 6.1 and 6.2 mm
            return d < 6.1 ? 1 / (.001373 * std::pow(d, .4497) + .00456) : 1 / (.0066 * std::pow(d, .194) - .00171);
        case 2:  // SWP-B
            return 1 / (.001245 * std::pow(d, .5187) + .0042);
        case 3:  // SUS A
            return .0045 * std::pow(d, 4) - .1063 * std::pow(d, 3) + 1.275 * d * d - 10.45 * d + 114.8;
        default:  // SUS B
            return .01479 * std::pow(d, 4) - .3857 * std::pow(d, 3) + 3.807 * d * d - 21 * d + 150.1;
    }
}

constexpr int kStrengthStart[5] = {0, 7, 11, 15, 19};

}  // namespace

void d_SWP() {
    SWP_(0, 1) = 11;
    int r = 0;
    for (const std::string_view row : springWireRows()) {
        if (r == SWP_.lastRow()) break;
        const float d = fw::fieldNumber(row, 1, 5);
        SWP_(0, 0) = static_cast<float>(++r);
        SWP_(r, 1) = d;
        for (int grade = 1; grade <= 4; ++grade) {
            const float strength = std::floor(fw::fieldNumber(row, kStrengthStart[grade], 3));
            if (!(strength > 0)) continue;
            SWP_(r, 2 * grade) = strength;
            SWP_(r, 2 * grade + 1) = fw::Pround(allowableBendingStress(grade, d), 0);
        }
        SWP_(r, 10) = fw::Pround_Sig(3.1416 * std::pow(static_cast<double>(d), 4) / 64, 4);
        SWP_(r, 11) = fw::Pround_Sig(3.1416 * std::pow(static_cast<double>(d), 3) / 32, 4);
    }
}

}  // namespace springs
