#include "loading_linkage/result_page.h"

#include <array>

#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/table_printer.h"
#include "fw/text.h"

namespace loading_linkage {

namespace {

constexpr std::array<fw::PrintColumn, 12> kResultColumns{{
    {{""}, 0, 0},
    {{"X2-X1", " mm"}, 1, 8},
    {{"Y2-Y1", " mm"}, 1, 8},
    {{"R1", " mm"}, 1, 6},
    {{"R2", " mm"}, 1, 6},
    {{"L1", " mm"}, 3, 6},
    {{"L2", " mm"}, 3, 7},
    {{"L56", " mm"}, 3, 6},
    {{"Start", "deg"}, 3, 8},
    {{"End", "deg"}, 3, 8},
    {{"水平方向", " mm"}, 1, 9},
    {{"垂直方向", " mm"}, 1, 9},
}};

constexpr float kPageBottom = 184;  // the kit's page y of model y 0 at scale 1

// A line between two page points through the kit set to page millimetres.
void pageLine(float x1, float y1, float x2, float y2) {
    drawing::Gi(1.0001f, x1, kPageBottom - y1, x2, kPageBottom - y2);
}

// The bracket over the angle and travel columns with its two headings.
void groupHeadings() {
    const float left = fw::Col_X(8), mid = fw::Col_X(10), right = fw::Col_X(12);
    // Standing in the middle of the band under the bracket, clear of its rule.
    fw::Moji_XY(0, fw::Col_X(9) - 6, 73, 10, "ｱ-ﾑ 角");
    fw::Moji_XY(0, fw::Col_X(11) - 5, 73, 10, "移動量");
    drawing::Ko = 0;
    drawing::Xoo = 0;
    drawing::Yoo = 0;
    pageLine(left, 70, right, 70);
    for (float x : {left, mid, right}) pageLine(x, 69, x, 74);
}

}  // namespace

const page_store::PageLayout& resultPageLayout() {
    static const page_store::PageLayout layout{.columns = kResultColumns, .decorate = groupHeadings};
    return layout;
}

}  // namespace loading_linkage
