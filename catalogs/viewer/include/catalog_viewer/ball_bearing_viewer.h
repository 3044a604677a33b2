#pragma once
#include <span>
#include <string_view>

#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "pm/page.h"

// The one-series ball-bearing viewers: one deep-groove series of the
// bearing catalog on one page, and a formula screen.
namespace catalog_viewer {

// Table origin of the one-series pages.
inline constexpr float kBearingX0 = 20, kBearingY0 = 10;

// Print columns 1..8 every one-series page shows: designation, d, D, B, r,
// Cr, Cor (kgf, as the catalog holds them) and mass.
inline constexpr int kBearingCommonColumns = 8;
extern const PrintColumn kBearingColumns[kBearingCommonColumns];

struct OneSeriesLayout {
    fw::Program program;
    std::string_view title;                    // appended to the caption
    int series;                                // 60, 62 or 63
    std::string_view pageTitle;                // "ボ－ル ベアリング 　6200 系"
    std::span<const PrintColumn> moreColumns;  // print columns 9..
    float footnoteX;
    // The catalog is loaded (and guide hints hidden) at every drawing of
    // the page instead of once at start.
    bool loadsAtEveryDrawing = false;
    // Rows breaking the rising order are marked (markSmallerRows).
    bool marksSmallerRows = false;
    int formulaLines = 13;         // lines of the formula screen
    void (*decorate)() = nullptr;  // the program's own texts on the page
};

// The display routine: the series table on a cleared page.
void Print_BeaBa(const OneSeriesLayout& layout);

// The formula screen on the read-me page (its <--- 戻る returns).
void Show_Formulas(const OneSeriesLayout& layout);

// The viewer of a layout: menu (ﾒﾆｭ-ﾊﾞｰ), 再表示, 計算式, 印刷, 終了.
Viewer oneSeriesViewer(const OneSeriesLayout& layout);
pm::Page::Design oneSeriesViewerDesign(const OneSeriesLayout& layout);

}  // namespace catalog_viewer
