/*
 * Shows the spring wire catalog page by page in a timed run and defines the window that hosts it.
 * A run cuts the catalog into pages, copies each page's rows from SWP_ into the shared print table
 * O_, sets rules and columns, draws, and then waits. O_, the column settings and the current page
 * PubObj are framework state, so each page has to be filled before it is drawn and drawn before
 * the wait.
 */
#include "spring_strand_table.h"
#include "program.h"

#include <string>
#include <vector>

#include "catalog_viewer/header_box.h"
#include "catalog_viewer/page_plan.h"
#include "catalog_viewer/page_texts.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalogs/catalog_table.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "springs/spring_wire_table.h"

namespace spring_strand_table {
namespace {

using catalog_viewer::PrintColumn;
using springs::SWP_;

constexpr float kX0 = 20, kY0 = 16;
constexpr float kPageSeconds = 3;
constexpr int kPageRows[] = {40, 6};

// Print columns 1..11 show catalog columns 1..11. The section properties
// are computed from the diameter in mm, so they are headed mm^4 and mm^3.
constexpr int kColumns = 11;
// clang-format off
constexpr PrintColumn kPrintColumns[kColumns] = {
    {{" 1", "線径"}, 2, 7, .997f},  {{" 2", "Tmax"}, 2, 7, .989f},  {{" 3", "SmMax"}, 3, 7, .899f},
    {{" 4", "Tmax"}, 3, 7, .989f},  {{" 5", "SmMax"}, 4, 7, .899f}, {{" 6", "Tmax"}, 3, 7, .989f},
    {{" 7", "SmMax"}, 3, 7, .899f}, {{" 8", "TMax"}, 3, 7, .989f},  {{" 9", "SmMax"}, 3, 7, .899f},
    {{" 10", " Ix (mm^4)"}, 8, 14}, {{" 11", "ZX (mm^3)"}, 5, 11},
};
// clang-format on

// The material bar over the tensile-strength and bending-stress pairs.
constexpr int kMaterialDividers[] = {1, 2, 4, 6, 8, 10, 12};
// Drawn after the table, because the text is placed with Col_X(2), the position of a print column.
void drawMaterialBar() {
    catalog_viewer::drawHeaderBox(kY0, 1, 12, kMaterialDividers);
    fw::Moji_XY(0, fw::Col_X(2) + 7, kY0 - 2, 10, "SWPA         SWPB          SUSA         SUSB");
}

// Expects the page's rows in O_(1..rows, 1..11) and the row rules already set. Clearing comes
// first, so that nothing of the previous page remains, and is skipped when no page is current.
void drawPage(int page, int pages, int rows) {
    if (fw::PubObj) fw::PubObj->cls();
    fw::Moji_XY(-1, kX0 + 5, kY0 - 8, -10, "SWP");
    fw::Moji_XY(-3, kX0 + 15, kY0 - 8, 10, fw::NumTextSigned(page) + "/" + fw::NumText(pages));
    fw::Moji_XY(0, kX0 + 30, kY0 - 8, 10, "Tmax = 引張り強さ (kgf/mm^2)");
    fw::Moji_XY(0, kX0 + 90, kY0 - 8, 10, "SmMax = 許容曲げ応力 (kgf/mm^2)");
    for (int j = 1; j <= kColumns; ++j) catalog_viewer::setPrintColumn(j, kPrintColumns[j - 1]);
    fw::Head_Color(2) = 1;
    fw::Head_Color(3) = 1;
    fw::PrintJL_2(kX0, kY0, -10, 0, 2, 1, rows, kColumns);
    fw::Moji_XY(0, 120, kY0 - 12, 10, catalog_viewer::tableFootnote("SWP_", SWP_));
    drawMaterialBar();
}

void showPause(bool shown) {
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) pause->setVisible(shown);
}

}  // namespace

// The page counter and row cursor live in this run only: a run abandoned
// at its wait leaves nothing behind for the next one.
void Print_SWP() {
    // The previous run hid the button after its first page, so each run has to show it again.
    showPause(true);
    const std::vector<int> plan = catalog_viewer::pagePlan(kPageRows, catalogs::itemCount(SWP_));
    const int pages = static_cast<int>(plan.size());
    int cursor = 0;
    for (int page = 1; page <= pages; ++page) {
        const int rows = plan[static_cast<std::size_t>(page - 1)];
        // The print table is filled from row 1 on every page while the cursor counts the catalog
        // rows already shown. After a first page of 40 rows, r = 1 on page 2 reads catalog row 41.
        for (int r = 1; r <= rows; ++r)
            for (int j = 1; j <= kColumns; ++j) fw::O_(r, j) = SWP_(cursor + r, j);
        cursor += rows;
        // Within the range from 2, the condition holds at rows 6, 11, 16 and so on, counted from
        // the top of the page and not of the catalog.
        catalog_viewer::setRowRules(2, rows, [](int r) { return (r - 1) % 5 == 0; });
        drawPage(page, pages, rows);
        fw::Wait_Sec(kPageSeconds);
        if (page == 1) showPause(false);
    }
}

// Start-up display and menu get the same function, so both run the full page sequence.
pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = catalog_viewer::kMaterialTitle,
                            .loadCatalogs = springs::d_SWP,
                            .display = Print_SWP,
                            .menu = catalog_viewer::standardMenu(Print_SWP),
                            .addControls = [](pm::Page& page) { fw::addPauseButton(page, {.left = 210, .top = 20}); },
                        }));

}  // namespace spring_strand_table
