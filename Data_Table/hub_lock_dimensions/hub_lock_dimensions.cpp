/*
 * Builds the window and its single page of parallel-key data. Print_Key_Page prints the key table,
 * then the length table beside it, and last has the keyed shaft drawn. Both tables go through the
 * shared print columns, so each sets its column formats just before printing. The menu offers
 * guidance, printing and ending; the page itself is built by the display step.
 */
#include "hub_lock_dimensions.h"
#include "program.h"

#include <functional>
#include <string>
#include <utility>

#include "catalog_viewer/guide_line.h"
#include "catalog_viewer/print_columns.h"
#include "catalog_viewer/viewer.h"
#include "catalog_viewer/viewer_guidance.h"
#include "catalogs/catalog_table.h"
#include "catalogs/parallel_keys.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/geometry.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/result_lister.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/window_handlers.h"

namespace hub_lock_dimensions {
namespace {

using catalogs::d_Key_;
using catalogs::d_Key_L_;
using catalogs::kKeyColumns;

constexpr float kBlue = 3;
constexpr float kSize = 10;

// The key table: columns 1..8 as the catalog holds them.
constexpr const char* kKeyHeads[kKeyColumns] = {" B", " H", " t1", " t2", "Dmin", "Dmax", "Lmin", "Lmax"};
constexpr int16_t kKeyDecimals = 4, kKeyWidth = 6;

// The length table: one column of lengths with running numbers.
constexpr float kLengthX0 = 180;
// The lengths are written across the print columns the key table used.
constexpr int kLengthCopyColumns = 20;
constexpr float kLengthNoteX = 170, kLengthNoteY = 10;
constexpr float kKeyNoteX = 80;

void focusEsc() {
    if (pm::Control* esc = fw::Ctl(fw::names::txtEsc)) esc->page().setFocus(*esc);
}

// True for rows 1, 6, 11 and so on. The caller starts at row 2, so the first rule belongs to row
// 6.
bool aboveEveryFifth(int r) { return (r - 1) % 5 == 0; }

// Fills R_, Ri_MAX and the column formats, which have to be in place before fw::Print_R is called.
// Columns count from 1, while the headings array counts from 0.
void stageKeyTable() {
    const int n = catalogs::itemCount(d_Key_);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= kKeyColumns; ++j) fw::R_(i, j) = d_Key_(i, j);
    fw::Ri_MAX = static_cast<int16_t>(n);
    for (int j = 1; j <= kKeyColumns; ++j)
        catalog_viewer::setPrintColumn(j, {{kKeyHeads[j - 1]}, kKeyDecimals, kKeyWidth});
}

void printKeyTable() {
    stageKeyTable();
    // The footnote with the table's size is written only when Print_R reports success; the heading
    // below is written in either case.
    if (fw::Print_R({.x0 = x0, .y0 = y0, .columns = kKeyColumns, .rowNumbers = true, .rulesEveryFive = true}))
        fw::Moji_XY(0, kKeyNoteX, y0 - 2, kSize, "d_Key_(" + fw::NumTextSigned(d_Key_(0, 0)) + ", 8)");
    fw::Moji_XY(kBlue, x0 + 2, y0 - 2, kSize, "JIS 平行キー");
}

// Runs after the key table because it gives print column 1 a new heading and overwrites the output
// rows.
void printLengthTable() {
    catalog_viewer::setPrintColumn(1, {{"L mm"}, kKeyDecimals, kKeyWidth});
    // Element 0 holds the number of lengths. A count of zero, a negative one or one above the
    // array's upper bound gives n = 0, so the loop below never reads past the end.
    const int n =
        d_Key_L_(0) > 0 && d_Key_L_(0) <= static_cast<float>(d_Key_L_.upper()) ? static_cast<int>(d_Key_L_(0)) : 0;
    // Each length is repeated over columns 0 to 20, replacing what those cells held before; only
    // one column is then printed.
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= kLengthCopyColumns; ++j) {
            fw::O_(i, j) = d_Key_L_(i);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    catalog_viewer::setRowRules(2, n, aboveEveryFifth);
    fw::PrintJL_2(kLengthX0, y0, -kSize, 0, 1, 1, n, 1);
    fw::Moji_XY(0, kLengthNoteX, kLengthNoteY, kSize, "d_Key_L_(" + fw::NumText(d_Key_L_(0)) + ")");
}

// Every menu entry first hides the lower guide labels.
catalog_viewer::MenuEntry entry(const char* caption, std::function<void()> action) {
    // The closure owns the moved action, so the entry can be chosen long after this function has
    // returned.
    return {caption, [action = std::move(action)] {
                fw::Sousa_Hide_5();
                action();
            }};
}

void addControls(pm::Page& page) {
    // The click handler keeps this pointer, so the page has to outlive its button.
    pm::Page* window = &page;
    fw::addPauseButton(page, {.left = 210, .top = 55, .click = [window] { fw::cmdPause_Click(*window); }});
}

}  // namespace

// Resets the counters before printing. Print_Key_Page sets Ri_MAX again while staging and raises
// nCALC to 1 at its end.
void Restart_Key_Page() {
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    catalog_viewer::Cls_Sousa_Hide();
    focusEsc();
    Print_Key_Page();
}

// Prints the whole page in one go with no timed wait, which is why the pause button is hidden at
// the end. It clears the page itself, so it does not depend on Restart_Key_Page for that.
void Print_Key_Page() {
    focusEsc();
    catalog_viewer::Cls_Sousa_Hide();
    printKeyTable();
    printLengthTable();
    // The default values are the example of the figure: a 30 mm shaft centred at (130, 140). That
    // centre is also put into X_Pub and Y_Pub before the drawing starts.
    const KeySection section;
    fw::X_Pub = section.cx;
    fw::Y_Pub = section.cy;
    drawKeySection(section);
    catalog_viewer::Sousa("End");
    ++fw::nCALC;
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) pause->setVisible(false);
}

// d_Key must have filled d_Key_ and d_Key_L_ before Restart_Key_Page runs, since both tables are
// read without a further load. Unlike the bearing sequence, the menu has no entry that rebuilds
// the page.
pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "ｷｰ の ﾃﾞｰﾀ",
                            .loadCatalogs = catalogs::d_Key,
                            .settings = [] { fw::nInp = 0; },
                            .display = Restart_Key_Page,
                            .menu = {entry("(ﾒﾆｭ-ﾊﾞｰ)", catalog_viewer::toggleGuidance),
                                     entry("       印刷", [] { catalog_viewer::printShownPage(); }),
                                     entry("       終了", catalog_viewer::endViewer)},
                            .addControls = addControls,
                        }));

}  // namespace hub_lock_dimensions
