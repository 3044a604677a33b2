/*
 * Prints the load list of a beam with its self weight in the first row, followed by the entered
 * loads grouped by kind. The rows are gathered in a separate vector, so fw::E_ keeps its order.
 * They are then copied to the shared output tables, given rules and colours, and printed either
 * whole or one page at a time.
 */
#include "section_selection/load_table.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "beam_solvers/beam_si.h"
#include "fw/rounding.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "svc/services.h"
#include "gravity.h"

namespace section_selection {
namespace {

constexpr float kLoadListX = 25, kLoadListY = 117, kLoadListFont = 10;
constexpr float kGroupRule = .5f;  // Row_Space of a rule above a row
constexpr int16_t kRed = 1, kBlue = 3;

// Type, value, position and range of one load row.
using LoadRow = std::array<float, 4>;

LoadRow loadRow(int i) { return {fw::E_(i, 0), fw::E_(i, 1), fw::E_(i, 2), fw::E_(i, 3)}; }

const char* rowTitle(float type) {
    if (type == kPointLoad) return "集中 負荷";
    if (type == kDistributedLoad) return "分布 負荷";
    return "ﾓ-ﾒﾝﾄ負荷";
}

// The self weight, then the loads group by group in list order; `ruleAbove`
// marks the first row (1-based) of each group, the row after the self weight
// too.
std::vector<LoadRow> orderedRows(std::vector<bool>& ruleAbove) {
    std::vector<LoadRow> entered;
    // Capped at the table's last row, so a larger count cannot read past its end.
    const int last = std::min<int>(fw::Ei_MAX, fw::E_.lastRow());
    for (int i = 1; i <= last; ++i) entered.push_back(loadRow(i));

    // The self weight counts as a distributed load from position 0; its range is kept in row 0 of
    // the load table.
    std::vector<LoadRow> ordered{{kDistributedLoad, beam_si::Ww, 0, fw::E_(0, 3)}};
    // The highest index marked is the number of entered loads plus 2, reached when the moment
    // group begins after all of them; hence plus 3.
    ruleAbove.assign(entered.size() + 3, false);
    ruleAbove[2] = true;
    for (const float type : {kPointLoad, kDistributedLoad, kMomentLoad}) {
        // With two concentrated loads and one distributed, the rules fall above rows 2 and 4. The
        // mark for the empty moment group lands on row 5, past the last row, and is not used.
        if (type != kPointLoad) ruleAbove[ordered.size() + 1] = true;
        for (const LoadRow& row : entered)
            if (row[0] == type) ordered.push_back(row);
    }
    return ordered;
}

void setColumns(const LoadTableStyle& style) {
    const std::string unit(style.lengthUnit);
    // clang-format off
    const struct { const char* head1; std::string head2; int16_t keta, width; } columns[] = {
        {"        ", "負荷ﾀｲﾌﾟ", -1, 12},
        {"負荷    ", "N,N/m",     3, style.valueWidth},
        {"負荷位置", unit,        1, style.positionWidth},
        {"負荷範囲", unit,        1, style.rangeWidth},
    };
    // clang-format on
    for (int j = 0; j <= 3; ++j) {
        fw::Head_Txt(1, j) = columns[j].head1;
        fw::Head_Txt(2, j) = columns[j].head2;
        fw::Col_Keta(j) = columns[j].keta;
        fw::Col_Width(j) = columns[j].width;
    }
}

}  // namespace

void Print_Input_E_Ww(const LoadTableStyle& style, value_pages::Pages* pages) {
    // Without a self weight only the message appears and no table is printed.
    if (beam_si::Ww == 0) {
        svc::services().msgBox("梁の単重 = 0 ", svc::kOkOnly, "Sub Print_Input_E_Ww");
        return;
    }
    std::vector<bool> ruleAbove;
    const std::vector<LoadRow> ordered = orderedRows(ruleAbove);
    const int n = static_cast<int>(ordered.size());
    for (int b = 1; b <= n; ++b) {
        const LoadRow& row = ordered[static_cast<std::size_t>(b - 1)];
        fw::O_Txt(b, 0) = b == 1 ? "自重 負荷" : rowTitle(row[0]);
        // Ww is a mass per metre and becomes a load here: 20 gives 196.2 before rounding. Entered
        // loads are already in load units and are copied unchanged.
        fw::O_(b, 1) = b == 1 ? fw::Pround_Sig(kGravity * beam_si::Ww, 3) : row[1];
        fw::O_(b, 2) = row[2];
        fw::O_(b, 3) = row[3];
    }
    // Without a pager every row is printed.
    value_pages::Rows shown{1, n};
    if (pages) {
        pages->resize(n);
        shown = pages->rows();
    }
    // Row numbers count through the whole list, not from the top of the page, so they index
    // `ordered` and the output tables alike.
    for (int b = shown.first; b <= shown.last; ++b) {
        const float type = ordered[static_cast<std::size_t>(b - 1)][0];
        if (ruleAbove[static_cast<std::size_t>(b)]) fw::Row_Space(b) = kGroupRule;
        // The self weight is red even if the style leaves the load groups uncoloured.
        if (b == 1)
            fw::Row_Color(b) = kRed;
        else if (style.colourLoadGroups && type == kDistributedLoad)
            fw::Row_Color(b) = kRed;
        else if (style.colourLoadGroups && type == kMomentLoad)
            fw::Row_Color(b) = kBlue;
    }
    setColumns(style);
    fw::PrintJL_2(kLoadListX, kLoadListY, kLoadListFont, 0, 2, -shown.first, shown.last, -3);
}

}  // namespace section_selection
