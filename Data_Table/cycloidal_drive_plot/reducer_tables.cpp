// The table pages: five pages of the parallel-shaft ratings, then the
// dimensions of the flange-mounted reducers with brake motor.
#include <string>
#include <vector>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/paged_run.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "cycloidal_drive_plot.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "gears/cycloidal_reducer_catalog.h"

namespace cycloidal_drive_plot {
namespace {

using catalog_viewer::Disp_Sec;
using catalog_viewer::PrintColumn;
using gears::RedM_;
using gears::RedMB_V_;

constexpr float kX0 = 20;
// The flange table leaves the top line to a printout's header (file name to
// x 70, date and time from x 170): its column ruler and name stand below it.
constexpr float kRatingY0 = 20, kDimensionY0 = 9;
constexpr int kRatingPageRows[] = {32, 27, 24, 32, 17};
constexpr int kRatingColumns = 9;
// clang-format off
constexpr PrintColumn kRatingPrintColumns[kRatingColumns] = {
    {{"PM   ", "kw"}, 2, 6, .997f},  {{"1/R  ", "    "}, 5, 8, .997f},  {{"50Hz ", "rpm"}, 5, 8, .989f},
    {{"60Hz ", "rpm"}, 5, 8, .899f}, {{"50Hz ", "kgf*m"}, 5, 8, .989f}, {{"60Hz ", "kgf*m"}, 5, 8, .899f},
    {{"ﾗｼﾞｱﾙ", "　kgf"}, 5, 8},      {{"50 Hz", "　   "}, 5, 7, .989f}, {{"60 Hz", "　   "}, 5, 7, .899f},
};
// clang-format on
// Over the header: the groups motor, ratio, output speeds, output torques,
// radial load and efficiencies.
constexpr int kRatingGroups[] = {1, 2, 3, 5, 7, 8, 10};

constexpr int kDimensionColumns = 17;
// clang-format off
constexpr PrintColumn kDimensionPrintColumns[kDimensionColumns + 1] = {
    {{"呼び", "   "}, -1, 18, .997f},
    {{"ﾓｰﾀ", " kw"}, 5, 6, .989f},
    {{"減速比", " min"}, 5, 7, .899f},
    {{"減速比", " max"}, 5, 7, .899f},
    {{" 4", "mm "}, 5, 4},
    {{" 5", "mm "}, 5, 4},
    {{" 6", "mm "}, 5, 5},
    {{" 7", "mm "}, 5, 4},
    {{" 8", "mm "}, 5, 4},
    {{" 9", "mm "}, 5, 5},
    {{"10", "mm "}, 5, 4},
    {{"11", "mm "}, 5, 5},
    {{"12", "mm "}, 5, 5},
    {{"13", "mm "}, 5, 5},
    {{"14", "mm "}, 5, 7},
    {{"15", "mm "}, 5, 4},
    {{"16", "mm "}, 5, 5},
    {{"質量", " kg"}, 5, 6},
};
// clang-format on

void setShown(fw::ControlName name, bool shown) {
    if (pm::Control* c = fw::Ctl(name)) c->setVisible(shown);
}

void clearPage() {
    if (fw::PubObj) fw::PubObj->cls();
}

void drawRatingPage(int page, int pages, int first, int last) {
    clearPage();
    fw::Moji_XY(-9, kX0 + 4, kRatingY0 - 11, -10, "平行軸　ﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機");
    fw::Moji_XY(0, kX0 + 110, kRatingY0 - 11, 10, fw::NumTextSigned(page) + " / " + fw::NumText(pages));
    for (int j = 1; j <= kRatingColumns; ++j) catalog_viewer::setPrintColumn(j, kRatingPrintColumns[j - 1]);
    catalog_viewer::setRowRules(first, last, [](int i) { return (i - 1) % 5 == 0; });
    fw::PrintJL_2(kX0, kRatingY0, -10, 0, 2, first, last, kRatingColumns);

    // The group captions centred in the header box, the column numbers over
    // it, each clear of the box's rules.
    catalog_viewer::writeGroupCaptions(kRatingY0 - 2, kRatingGroups, 0, "ﾓｰﾀ  減速比  出力軸 回転  出力ﾄﾙｸ  許容  効率");
    catalog_viewer::writeColumnNumbers(kRatingY0 - 6.5f, 1, kRatingColumns, 10);
    catalog_viewer::drawHeaderBox(kRatingY0, 1, 10, kRatingGroups);
    fw::Moji_XY(0, 170, kRatingY0 - 12, 10, catalog_viewer::signedTableFootnote("RedM_", RedM_));
    if (page == 1) {
        fw::Moji_XY(0, 40, 165, 10, "効率 = 出力ﾄﾙｸ / (974 * ﾓｰﾀ容量 / 出力軸回転数)");
        fw::Moji_XY(0, 40, 169, 10, "       kgf*m            kw        rpm");
    }
}

void emptyHeaders() {
    for (int k = 1; k <= catalog_viewer::kHeadLines; ++k)
        for (int j = 0; j <= kDimensionColumns; ++j) fw::Head_Txt(k, j).clear();
}

void drawDimensionTable() {
    const int n = catalogs::itemCount(RedMB_V_);
    for (int i = 0; i <= n; ++i) {
        fw::O_Txt(i, 0) = gears::RedMB_V_m_(i);
        for (int j = 1; j <= kDimensionColumns; ++j) fw::O_(i, j) = RedMB_V_(i, j);
    }
    // The title stands on the page, left of the table's name.
    fw::Moji_XY(-9, 100, kDimensionY0 - 2, 10, " ﾌﾗﾝｼﾞ形 ﾌﾞﾚｰｷﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機");
    for (int j = 0; j <= kDimensionColumns; ++j) catalog_viewer::setPrintColumn(j, kDimensionPrintColumns[j]);
    catalog_viewer::setRowRules(2, n, [](int i) { return RedMB_V_(i, 1) != RedMB_V_(i - 1, 1); });
    fw::PrintJL_2(kX0 - 5, kDimensionY0, -10, 0, 2, 1, n, -kDimensionColumns);
    fw::Moji_XY(0, kX0 + 4, kDimensionY0 - 1, 8, "0                 1      2       3");
    fw::Moji_XY(0, 170, kDimensionY0 - 2, 10, catalog_viewer::signedTableFootnote("RedMB_V_", RedMB_V_));
}

// The page counter and row range live in this run only: a run abandoned at
// its wait leaves nothing behind for the next one.
void printRatingPages() {
    fw::takeChosenDisplayTime(Form1, Disp_Sec);
    if (pm::Control* running = fw::Ctl(fw::names::lblPause))
        running->setText(fw::NumTextSigned(Disp_Sec) + "(sec) 間隔 で 処理中");
    setShown(fw::names::cmdPause, true);

    const int n = catalogs::itemCount(RedM_);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= kRatingColumns; ++j) fw::O_(i, j) = RedM_(i, j);
    const std::vector<int> plan = catalog_viewer::pagePlan(kRatingPageRows, n);
    const int pages = static_cast<int>(plan.size());
    int first = 1;
    for (int page = 1; page <= pages; ++page) {
        const int last = first + plan[static_cast<std::size_t>(page - 1)] - 1;
        drawRatingPage(page, pages, first, last);
        fw::Wait_Sec(Disp_Sec);
        first = last + 1;
    }
}

// The end of the tables: the flange table stays, with the graph button.
void showFlangeTable() {
    emptyHeaders();
    clearPage();
    drawDimensionTable();
    setShown(fw::names::cmdDraw, true);
}

}  // namespace

// Abandoned at a rating page (the graph button chosen there), the tables
// still end on the flange table.
void Print_Red_Tables() {
    fw::PubObj = &Form1;
    catalog_viewer::runPages(Form1, printRatingPages, showFlangeTable);
}

}  // namespace cycloidal_drive_plot
