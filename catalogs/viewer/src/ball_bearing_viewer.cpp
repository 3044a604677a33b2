/*
 * Shows one ball bearing series as a printed table and builds the viewer window around it. A
 * drawing copies the catalog into the shared table O_, sets rules, columns and row colours there,
 * and then has the framework print it. The same drawing serves the first display and the redisplay
 * entry, while another menu entry opens the formulas as a read-me page.
 */
#include "catalog_viewer/ball_bearing_viewer.h"

#include <string>

#include "catalog_viewer/ball_bearing_formulas.h"
#include "catalog_viewer/ball_bearing_marks.h"
#include "catalog_viewer/page_texts.h"
#include "catalogs/ball_bearings.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "pm/page.h"

namespace catalog_viewer {

// Cr and Cor are headed kgf: the catalog holds the ratings in kgf.
// clang-format off
const PrintColumn kBearingColumns[kBearingCommonColumns] = {
    {{" 1", "  ", "呼び"}, 0, 6, .997f}, {{" 2", " Di", "mm"}, 0, 5, .989f}, {{" 3", " Do", "mm"}, 1, 6, .989f},
    {{" 4", " B", "mm"}, 1, 5, .989f},   {{" 5", " R", "mm"}, 2, 5},         {{" 6", " Cr", " kgf"}, 2, 9, .899f},
    {{" 7", " Cor", " kgf"}, 3, 8, .899f}, {{" 8", " W ", "kg"}, 2, 8},
};
// clang-format on

namespace {

constexpr float kHeaderLines = 3;
constexpr int kMarkedColumns = 8;
constexpr float kNoteDx = 5, kNoteBelow = 12;

int lastColumn(const OneSeriesLayout& layout) {
    return kBearingCommonColumns + static_cast<int>(layout.moreColumns.size());
}

// Print columns count from 1 but both arrays from 0; the layout's own columns follow directly
// after the common ones.
void setColumns(const OneSeriesLayout& layout) {
    for (int j = 1; j <= kBearingCommonColumns; ++j) setPrintColumn(j, kBearingColumns[j - 1]);
    for (std::size_t k = 0; k < layout.moreColumns.size(); ++k)
        setPrintColumn(kBearingCommonColumns + 1 + static_cast<int>(k), layout.moreColumns[k]);
}

}  // namespace

void Print_BeaBa(const OneSeriesLayout& layout) {
    if (layout.loadsAtEveryDrawing) {
        catalogs::d_BeaBa();
        fw::Sousa_Hide_7();
    }
    const catalogs::CatalogTable* table = catalogs::ballBearingSeries(layout.series);
    // An unknown series returns before the page is cleared, so what was shown stays.
    if (!table) return;
    const int n = catalogs::itemCount(*table);
    const int last = lastColumn(layout);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= last; ++j) fw::O_(i, j) = (*table)(i, j);
    // Rules stand above rows 6, 11, 16 and so on, parting the table into groups of five.
    setRowRules(2, n, [](int i) { return (i - 1) % 5 == 0; });

    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(-1, kBearingX0 + 2, kBearingY0 - 2, -10, std::string(layout.pageTitle));
    setColumns(layout);
    // Must follow the copy into O_, which it compares, and precede the printing, which needs the
    // row colours. The layout's additional columns are not compared.
    const bool marked = layout.marksSmallerRows && markSmallerRows(n, kMarkedColumns);
    fw::PrintJL_2(kBearingX0, kBearingY0, -10, 0, kHeaderLines, 1, n, last);
    const std::string name = "BeaBa" + fw::NumText(layout.series) + "_";
    fw::Moji_XY(0, layout.footnoteX, kBearingY0 - 2, 10, tableFootnote(name, *table));
    if (marked) fw::Moji_XY(1, kBearingX0 + kNoteDx, fw::Row_Y(n) + kNoteBelow, 10, kSmallerRowNote);
    if (layout.decorate) layout.decorate();
}

void Show_Formulas(const OneSeriesLayout& layout) {
    const int lines = layout.formulaLines;
    // The count is copied into the callback, which therefore does not depend on the layout.
    fw::Show_Read_Me([lines] { writeBallBearingFormulas(lines); });
}

Viewer oneSeriesViewer(const OneSeriesLayout& layout) {
    // The callbacks keep only this pointer, so the layout must outlive the viewer. A layout that
    // loads at every drawing gets an empty loadCatalogs, as Print_BeaBa then does the loading.
    const OneSeriesLayout* l = &layout;
    auto display = [l] { Print_BeaBa(*l); };
    return Viewer{
        .program = layout.program,
        .title = std::string(layout.title),
        .loadCatalogs = layout.loadsAtEveryDrawing ? std::function<void()>{} : catalogs::d_BeaBa,
        .display = display,
        .menu = {{"(ﾒﾆｭ-ﾊﾞｰ)", toggleGuidance},
                 {"        再表示", [display] { redisplay(display); }},
                 {"        計算式", [l] { Show_Formulas(*l); }},
                 {"        印刷", [] { printShownPage(); }},
                 {"        終了", endViewer}},
    };
}

pm::Page::Design oneSeriesViewerDesign(const OneSeriesLayout& layout) { return viewerDesign(oneSeriesViewer(layout)); }

}  // namespace catalog_viewer
