#include "fw/template_rows.h"

#include <cmath>

namespace fw {

RowCheck templateRowCheck(int row, float v) {
    if (!std::isfinite(v) || v <= 0) return RowCheck::Refused;
    float high = INFINITY;
    switch (row) {
        case 1:
        case 2: high = 1000; break;
        case 3: high = 10000; break;
        case 4:
        case 5: high = 100; break;
        default: return RowCheck::Taken;
    }
    return v < 1 || v > high ? RowCheck::Confirm : RowCheck::Taken;
}

std::string dropLeadingBlanks(const std::string& text, int count) {
    std::size_t n = 0;
    while (static_cast<int>(n) < count && n < text.size() && text[n] == ' ') ++n;
    return text.substr(n);
}

}  // namespace fw
