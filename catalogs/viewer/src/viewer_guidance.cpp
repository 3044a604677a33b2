#include "catalog_viewer/viewer_guidance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/print_columns.h"
#include "fw/page_reset.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "svc/services.h"

namespace catalog_viewer {
namespace {

constexpr float kListFontSize = -10;  // size 10, zero cells blank
constexpr int kEveryFive = 5;

// Rows to list: Ri_MAX, or R_(0, 0) when Ri_MAX is 0, cut to the rows the
// result and print tables hold; 0 when there is nothing (a NaN or a
// negative count included).
int rowsToList() {
    double n = fw::Ri_MAX;
    if (n == 0) n = std::round(static_cast<double>(fw::R_(0, 0)));
    if (!(n > 0)) return 0;
    const int capacity = std::min({fw::R_.lastRow(), fw::R_Txt.lastRow(), fw::O_.lastRow(), fw::O_Txt.lastRow()});
    return static_cast<int>(std::min(n, static_cast<double>(capacity)));
}

}  // namespace

void Cls_Sousa_Hide() {
    fw::resetPage(fw::PubObj, {.clear = fw::PageReset::Clear::Current,
                               .releasePause = true,
                               .pauseButtonReset = true,
                               .guides = fw::PageReset::Guides::Hidden,
                               .adoptOptions = false});
}

bool Print_R(const ResultListing& listing) {
    const int n = rowsToList();
    if (n == 0) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return false;
    }
    fw::Ri_MAX = static_cast<int16_t>(n);
    const int last = std::clamp(
        listing.columns, 1, std::min({fw::R_.lastCol(), fw::R_Txt.lastCol(), fw::O_.lastCol(), fw::O_Txt.lastCol()}));
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= last; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    if (listing.rulesEveryFive) setRowRules(2, n, [](int r) { return (r - 1) % kEveryFive == 0; });
    fw::PrintJL_2(listing.x0, listing.y0, kListFontSize, 0, 1, listing.rowNumbers ? 1 : -1, n,
                  listing.textColumn ? -last : last);
    if (listing.headerBox) {
        const std::array<int, 3> dividers{0, 1, last + 1};
        drawHeaderBox(listing.y0, 0, last + 1, dividers);
    }
    fw::Row_Flag_Clr();
    return true;
}

}  // namespace catalog_viewer
