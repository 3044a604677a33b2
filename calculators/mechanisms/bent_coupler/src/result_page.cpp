#include "bent_coupler/result_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fw/number_text.h"
#include "fw/pen.h"
#include "fw/table_printer.h"
#include "fw/text.h"
#include "pm/text_metrics.h"

namespace bent_coupler {

namespace {

constexpr float kX0 = 20, kY0 = 80;

constexpr std::array<fw::PrintColumn, 13> kResultColumns{{
    {{""}, 0, 0},
    {{" R1", " mm"}, 3, 10},
    {{"R2/R1", "   "}, 3, 7},
    {{"L1/R1", "   "}, 3, 7},
    {{"L2/L1", "   "}, 3, 7},
    {{"aBend", "deg"}, 2, 7},
    {{"U89/R1", "   "}, 2, 9},
    {{"V89/R1", "   "}, 2, 9},
    {{"X2-X1", " mm"}, 1, 8},
    {{"Y2-Y1", " mm"}, 1, 8},
    {{"Start", "deg"}, 3, 7},
    {{"End", "deg"}, 3, 8},
    {{" Hdef", " mm"}, 1, 8},
}};

float headingStroke = 0;

// The title "結果表示" left of the page text, the group headings and the thin black lines that bound the groups.
void groupHeadings() {
    fw::Moji_XY(1, kX0 + 3, kY0 - 8, -10, "結果表示");
    // Standing in the middle of the 5 mm band over the header, clear of its rules.
    const float y = kY0 - 2;
    fw::Moji_XY(0, fw::Col_X(1) + 3, y, 10, strokeHeading(headingStroke));
    // "折れ角" heads one column: where that column is narrower than the
    // heading (the longest strokes), smaller, to stay between its rules.
    const double room = fw::Col_X(6) - fw::Col_X(5) - 1.5;  // 1 mm in, 0.5 mm clear at the right
    const double wide = pm::textWidth("折れ角", 10);
    const double size = wide > room ? std::max(8.0, std::floor(40 * room / wide) / 4) : 10;  // quarter points
    fw::Moji_XY(0, fw::Col_X(5) + 1, y, size, "折れ角");
    fw::Moji_XY(0, fw::Col_X(6) + 6, y, 10, "ｾﾝﾀ 位置");
    fw::Moji_XY(0, fw::Col_X(10) + 6, y, 10, "ｱ-ﾑ角");
    fw::LineX(9, fw::Col_X(1), kY0 - 5, fw::Col_X(13));
    for (int j : {1, 5, 6, 10, 12, 13}) fw::LineY(9, fw::Col_X(j), kY0, kY0 - 5);
}

}  // namespace

std::string strokeHeading(float stroke) { return "ｽﾄﾛ-ｸ = " + fw::NumText(stroke) + " の 時の 寸法"; }

const page_store::PageLayout& resultPageLayout(float stroke) {
    headingStroke = stroke;
    static const page_store::PageLayout layout{.x0 = kX0,
                                               .y0 = kY0,
                                               .titleX = kX0 + 21,
                                               .titleDy = -8,
                                               .titleSize = -10,
                                               .columns = kResultColumns,
                                               .useLabelX = kX0 - 8,
                                               .useLabelY = kY0 + 5,
                                               .adoptX = kX0 - 6,
                                               .decorate = groupHeadings};
    return layout;
}

}  // namespace bent_coupler
