/*
 * Swaps numbers in O_ for their KeepSignificant form and raises Col_Keta to the decimals they
 * need, for the lifetime of one object; the destructor puts both back. Only changed cells are
 * remembered.
 */
#include "fw/significant_cells.h"

#include <algorithm>

#include "fw/exponent_form.h"
#include "fw/table_printer.h"
#include "fw/tables.h"

namespace fw {

SignificantCells::SignificantCells(int r1, int r2, int c1, int c2, int digits) : c1_(c1), c2_(c2) {
    for (int c = c1; c <= c2; ++c) {
        const int16_t decimals = Col_Keta(c);
        // Pushed before text columns are skipped, so that index c - c1_ fits in the destructor.
        decimals_.push_back(decimals);
        // A text column holds no numbers to keep.
        if (decimals < 0) continue;
        int needed = decimals;
        for (int r = r1; r <= r2; ++r) {
            float& v = O_(r, c);
            needed = std::max(needed, DecimalsToKeep(v, decimals, digits));
            const float kept = KeepSignificant(v, decimals, digits);
            if (kept == v) continue;
            values_.push_back({r, c, v});
            v = kept;
        }
        Col_Keta(c) = static_cast<int16_t>(needed);
    }
}

SignificantCells::~SignificantCells() {
    for (const Kept& k : values_) O_(k.row, k.column) = k.value;
    for (int c = c1_; c <= c2_; ++c) Col_Keta(c) = decimals_[static_cast<std::size_t>(c - c1_)];
}

}  // namespace fw
