/*
 * Shows the ball screw catalog sorted by outer diameter, on one or two pages. Print_Screw_Pages
 * copies the whole catalog into the shared print table, sorts it once there, and then has drawPage
 * print a range of its rows. Both pages read the same sorted rows, so nothing may refill the table
 * during the wait between them.
 */
#include "lead_spindle_table.h"
#include "program.h"

#include <algorithm>
#include <string>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/pause_button.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "linear_motion/ball_screw_catalog.h"

namespace lead_spindle_table {
namespace {

using catalog_viewer::PrintColumn;
using linear_motion::Bsc_;

constexpr float kX0 = 10, kY0 = 20;
constexpr float kPageSeconds = 3;
constexpr int kLastColumn = 15;
constexpr int kDiameterColumn = 2, kNameColumn = 1;
// Rows beyond this go to the second page, however many there are: 37 screws make one page, 38 make
// two with a single row on the second, and 60 split into 37 and 23.
constexpr int kFirstPageRows = 37;

// Print columns 1..15: header lines, decimals, width, band.
// clang-format off
constexpr PrintColumn kColumns[] = {
    {{"", "呼び"}, -1, 15, .997f},
    {{"外径", "mm"}, 1, 5, .989f},
    {{"ﾘ-ﾄﾞ", "mm"}, 3, 6, .989f},
    {{"Ca", "kN"}, 3, 6, .899f},
    {{"Coa", "kN"}, 3, 7, .899f},
    {{"剛性K", "N/μm"}, 3, 7},
    {{"Dp", "mm"}, 3, 7},
    {{"Di", "mm"}, 3, 6},
    {{"すきま", "mm"}, 3, 7},
    {{"慣性ﾓ-ﾒﾝﾄ", "/mm"}, 10, 11},
    {{" D", "mm"}, 1, 5, .899f},
    {{" L", "mm"}, 1, 5, .899f},
    {{"D", "mm"}, 1, 5, .899f},
    {{"B", "mm"}, 1, 5, .899f},
    {{"T", "mm"}, 1, 4, .899f},
};
// clang-format on

// The header box groups the screw, the nut and the flange.
constexpr int kBoxDividers[] = {0, 11, 13, 16};

void setPauseShown(bool shown) {
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) pause->setVisible(shown);
}

// The catalog into the print table, screws of one outer diameter together
// in catalog order.
void fillSorted(int n) {
    // The name goes to the text table and the numbers to the numeric one, under the same row
    // index.
    for (int i = 1; i <= n; ++i) {
        fw::O_Txt(i, kNameColumn) = linear_motion::Bsc_Name(i);
        for (int j = 1; j <= kLastColumn; ++j) fw::O_(i, j) = Bsc_(i, j);
    }
    // Must precede drawPage, whose rules compare neighbouring rows and mark groups only when equal
    // diameters stand together.
    fw::Sort_O(1, n, kLastColumn, kDiameterColumn);
}

// Print rows first..last under the page's title, with a rule above each
// new outer diameter.
void drawPage(int page, int pages, int first, int last) {
    fw::Moji_XY(-0.1f, 30, 7, -10, "ﾒｰｶｰ 転造 ボ－ル ネジ");
    fw::Moji_XY(3, 80, 7, 10, "外径 で Sort");
    for (int j = 1; j <= kLastColumn; ++j) catalog_viewer::setPrintColumn(j, kColumns[j - 1]);
    // Row 1 has no row above it to compare, hence the lower bound of 2. Page two starts by
    // comparing row 38 with row 37 of the page before, so its top gets a rule only if a new
    // diameter begins there. Diameters 20, 20, 25 give one rule, above the third row.
    catalog_viewer::setRowRules(std::max(first, 2), last,
                                [](int r) { return fw::O_(r, kDiameterColumn) != fw::O_(r - 1, kDiameterColumn); });
    fw::Moji_XY(-3, 180, 7, 10, fw::NumText(page) + "/" + fw::NumText(pages));
    fw::PrintJL_2(kX0, kY0, 10, 0, 2, first, last, kLastColumn);

    // The ruler's digits keep clear of the header box's top rule.
    fw::Moji_XY(0, kX0 + 6, kY0 - 6.5f, 10,
                "1              2    3    4     5      6     7      8     9     10      11   12   13   14  15");
    // The group titles take their x from Col_X, so they follow the column widths and come after
    // the table is printed.
    fw::Moji_XY(0, fw::Col_X(4), kY0 - 2, 10, "ねじﾞ");
    fw::Moji_XY(0, fw::Col_X(11) + 5, kY0 - 2, 10, "ﾅｯﾄ        ﾌﾗﾝｼﾞ");
    fw::Moji_XY(0, 120, kY0 - 12, 10, catalog_viewer::signedTableFootnote("Bsc_", Bsc_));
    // The dividers 0, 11, 13 and 16 group columns 1 to 10, 11 to 12 and 13 to 15.
    catalog_viewer::drawHeaderBox(kY0, 1, kLastColumn + 1, kBoxDividers);
}

}  // namespace

// The pause button is shown only while the pages run. An empty catalog skips the tables but still
// reaches the line that hides it again.
void Print_Screw_Pages() {
    setPauseShown(true);
    if (fw::PubObj) fw::PubObj->cls();
    catalog_viewer::drawNextPageNote(120, 3, kPageSeconds);
    const int n = catalogs::itemCount(Bsc_);
    if (n > 0) {
        fillSorted(n);
        const int pages = n > kFirstPageRows ? 2 : 1;
        drawPage(1, pages, 1, std::min(n, kFirstPageRows));
        if (pages == 2) {
            // Holds page one before the window is cleared; a single page needs no wait.
            fw::Wait_Sec(kPageSeconds);
            if (fw::PubObj) fw::PubObj->cls();
            drawPage(2, pages, kFirstPageRows + 1, n);
        }
    }
    setPauseShown(false);
}

namespace {

catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "ﾒｰｶｰ ボールねじ(転造品) の選定    ( SI 単位 )",
        .loadCatalogs = linear_motion::d_Mkr_BSc,
        .display = Print_Screw_Pages,
        .menu = catalog_viewer::standardMenu(Print_Screw_Pages, "       終了"),
        .addControls =
            [](pm::Page& page) {
                fw::addPauseButton(page, {.left = 214, .top = 30, .visible = true});
                fw::addPauseLabel(page, {.left = 214, .top = 38});
            },
    };
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

}  // namespace lead_spindle_table
