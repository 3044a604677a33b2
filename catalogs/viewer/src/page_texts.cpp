#include "catalog_viewer/page_texts.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/header_box.h"
#include "fw/text.h"
#include "pm/text_metrics.h"

namespace catalog_viewer {

std::string tableFootnote(std::string_view name, const catalogs::CatalogTable& table) {
    return std::string(name) + "(" + fw::NumText(table(0, 0)) + ", " + fw::NumText(table(0, 1)) + ")";
}

std::string signedTableFootnote(std::string_view name, const catalogs::CatalogTable& table) {
    return std::string(name) + "(" + fw::NumTextSigned(table(0, 0)) + ", " + fw::NumTextSigned(table(0, 1)) + ")";
}

std::string pageMark(int page, int pages) { return fw::NumTextSigned(page) + "/" + fw::NumText(pages); }

std::string nextPageNote(float seconds) { return fw::NumTextSigned(seconds) + " (sec) 後 次の 数値 表示 に 移ります"; }

void drawNextPageNote(float x, float y, float seconds) {
    // A page printed while it waits gets the printout's clock at the top
    // right: the note moves left as far as it would reach under the clock.
    constexpr double kSize = 10, kGapToClock = 2;
    const std::string note = nextPageNote(seconds);
    const double lastLeft = fw::printClockLeft() - kGapToClock - pm::textWidth(note, kSize);
    // Whole tenths of a mm, as the pages place their texts.
    fw::Moji_XY(2, static_cast<float>(std::min<double>(x, std::floor(lastLeft * 10) / 10)), y, kSize, note);
}

void writeColumnNumbers(float y, int first, int last, double size) {
    if (last < first) return;
    // Column j spans Col_X(j) to Col_X(j + 1): one group a column.
    std::vector<int> edges(static_cast<std::size_t>(last - first) + 2);
    std::iota(edges.begin(), edges.end(), first);
    std::string numbers;
    for (int j = first; j <= last; ++j) numbers += fw::NumText(j) + "  ";
    fw::writeGroupCaptions(y, edges, 0, numbers, size);
}

}  // namespace catalog_viewer
