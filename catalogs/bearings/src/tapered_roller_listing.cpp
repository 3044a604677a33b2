/*
 * Copies the catalog into the library's shared print table, sorts that copy if asked, and shows it
 * page by page, so the catalog itself keeps its order. The label of the sorting mode steers the
 * run: when there is one the copy is sorted and paged evenly, when it is null the pages follow the
 * bore groups. Row styles are taken from the copy, so they are set after sorting, and they are set
 * again for each page.
 */
#include "bearings/tapered_roller_listing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bearings/tapered_roller_catalog.h"
#include "fw/number_text.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "pm/page.h"

namespace bearings {

namespace {

constexpr float kTableTop = 10;
constexpr float kPageSeconds = 3;
// Column 15 of BeaT_, Cor / Yo, is neither copied nor listed.
constexpr int kLastColumn = 14;

// Describes one printed column; number, name and unit become its three heading lines. The index in
// kColumns is the catalog column, so entry 0, the flag, stays blank.
struct Column {
    const char* number;
    const char* name;
    const char* unit;
    int16_t decimals;  // negative: text
    int16_t width;
    float band;
};
constexpr float kYellow = .997f, kMagenta = .989f, kCyan = .899f;
// clang-format off
constexpr Column kColumns[kLastColumn + 1] = {
    {},
    {"m         J", "", "呼び", -1, 13, kYellow},
    {"2", "d", "mm", 1, 5, kMagenta},
    {"3", " D", "mm", 1, 5, kMagenta},
    {"4", " T", "mm", 3, 8, kMagenta},
    {"5", " B", "mm", 3, 6, kMagenta},
    {"6", " C", "mm", 4, 6, kMagenta},
    {"7", " R1", "mm", 3, 6, 0},
    {"8", " R", "mm", 1, 5, 0},
    {"9", "Cr", "kgf", 5, 7, kCyan},
    {"10", "Cor", "kgf", 4, 7, kCyan},
    {"11", " a", " ", 4, 7, kCyan},
    {"12", " e", " ", 4, 6, kCyan},
    {"13", "Y2", " ", 4, 7, kCyan},
    {"14", "Yo", " ", 4, 6, kCyan},
};
// clang-format on

// The sorting modes and the names of their columns.
const char* sortLabel(int sort) {
    // A null result also means no sorting, so a new mode needs its case here.
    switch (sort) {
        case 3: return "D";
        case 4: return "T";
        case 9: return "Cr";
        case 10: return "Cor";
        case 12: return "e";
        default: return nullptr;
    }
}

// First and last table row, both included; last is 0 on a page without rows.
struct Page {
    int first, last;
};

// The number of pages does not depend on n. The breaks in catalog order are plain row numbers, so
// rows inserted into the catalog would shift the bore groups across them. With n = 100 and
// sorting, the third page is 81 to 100 and the fourth {121, 0}.
std::vector<Page> pagesOf(bool sorted, int n) {
    const std::vector<Page> full = sorted ? std::vector<Page>{{1, 40}, {41, 80}, {81, 120}, {121, n}}
                                          : std::vector<Page>{{1, 34}, {35, 72}, {73, 109}, {110, 146}, {147, n}};
    std::vector<Page> pages;
    // A shorter catalog prints its pages up to its last row (empty ones as a header).
    for (Page p : full) pages.push_back({p.first, std::min(p.last, n) >= p.first ? std::min(p.last, n) : 0});
    return pages;
}

// Rows of the catalog, as many as the print table holds.
int listedRows() {
    const float count = BeaT_(0, 0);
    const int most = std::min(BeaT_.lastRow(), fw::O_.lastRow());
    if (!(count >= 1)) return 0;  // also NaN
    // Compared as float before the cast, because converting a count too large for int is
    // undefined.
    return count >= static_cast<float>(most) ? most : static_cast<int>(count);
}

// Column 0 is not printed but copied all the same, since rowStyles reads the flag from O_.
void copyCatalog(int n) {
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= kLastColumn; ++j) fw::O_(i, j) = BeaT_(i, j);
        fw::O_Txt(i, 1) = BeaTm_(i, 1);
    }
}

// Blue rows and rules; the printer clears them after each page.
void rowStyles(int sort, int n) {
    for (int i = 1; i <= n; ++i) {
        fw::Row_Color(i) = fw::O_(i, 0) == 1 ? 3 : 0;
        bool rule;
        // The first row has none above it to compare with. The first row of a later page is
        // compared with the last row of the page before.
        if (i == 1)
            rule = false;
        else if (sort == 2)
            rule = fw::O_(i, 2) != fw::O_(i - 1, 2);
        else if (sort == 3)
            rule = fw::O_(i, 3) != fw::O_(i - 1, 3);
        else
            rule = (i - 1) % 5 == 0;
        // With the five-row rule the gaps fall on rows 6, 11, 16 and so on, counted through the
        // whole list and not per page.
        fw::Row_Space(i) = rule ? .5f : 0;
    }
}

void columnLayout() {
    for (int j = 1; j <= kLastColumn; ++j) {
        const Column& c = kColumns[j];
        fw::Head_Txt(1, j) = c.number;
        fw::Head_Txt(2, j) = c.name;
        fw::Head_Txt(3, j) = c.unit;
        fw::Col_Keta(j) = c.decimals;
        fw::Col_Width(j) = c.width;
        fw::Col_Band(j) = c.band;
    }
    fw::Head_Color(2) = 1;
    fw::Head_Color(3) = 1;
}

void pageTexts(float x0, int n, const char* label, int page, int pageCount) {
    fw::Moji_XY(3, 70, 3, 10, "青字のﾃﾞｰﾀは 同じd,Dの時 Crがmaxの物");
    fw::Moji_XY(3, 140, 3, 8, "(V_(i, 0) = 1 の ﾃﾞｰﾀ)");
    fw::Moji_XY(0, x0 - 10, 11, 8, "No.max");
    fw::Moji_XY(0, x0 - 6, 15, 10, fw::NumText(n));
    fw::Moji_XY(0, x0 - 6, 20, 10, "No.");
    fw::Moji_XY(-1, x0 + 2, 8, -11, "ﾒｰｶｰ 円すいころ軸受");
    // On the title's line: one line lower it would stand on the heading row.
    if (label) fw::Moji_XY(0, x0 + 55, 8, -10, std::string(label) + " で Sort");
    fw::Moji_XY(2, x0 + 120, 7, 8, "BeaTm_(i, 1) と BeaT_(i, J)");
    fw::Moji_XY(0, x0 + 166, 7, 10, fw::NumTextSigned(page) + "/" + fw::NumText(pageCount) + " 頁");
}

}  // namespace

void Print_d_BeaT(float x0, float y0, int sort) {
    if (x0 == 0 && y0 == 0) x0 = 18;
    // Below 2 would otherwise fall to the five-row rule in rowStyles; 2 gives rules between bores.
    if (sort < 2) sort = 2;
    const char* label = sortLabel(sort);

    const int n = listedRows();
    copyCatalog(n);
    // The sorting mode is at the same time the column number to sort by.
    if (label && n > 1) fw::Sort_O(1, n, 15, sort);

    const std::vector<Page> pages = pagesOf(label != nullptr, n);
    const int pageCount = static_cast<int>(pages.size());
    for (int k = 0; k < pageCount; ++k) {
        // Without a current page nothing is cleared, but the loop goes on.
        if (fw::PubObj) fw::PubObj->cls();
        pageTexts(x0, n, label, k + 1, pageCount);
        rowStyles(sort, n);
        columnLayout();
        fw::PrintJL_2(x0, kTableTop, 10, 0, 3, pages[k].first, pages[k].last, kLastColumn);
        fw::Moji_XY(0, 100, 8, 10, "BeaT_(" + fw::NumText(BeaT_(0, 0)) + ", " + fw::NumText(BeaT_(0, 1)) + ")");
        // Also waits after the last page, so the call returns once that page has had its time.
        fw::Wait_Sec(kPageSeconds);
    }
}

}  // namespace bearings
