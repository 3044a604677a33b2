/*
 * Prints the entered loads as a table with a delete button beside each row, and removes the row
 * whose button is clicked. Listing sorts fw::E_ itself, copies it to the output tables and prints
 * the rows of the current page. Button i therefore stands for row i of the sorted table, and the
 * loads must be listed again after every change so that buttons and rows agree.
 */
#include <algorithm>
#include <array>

#include "fw/column_fit.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "pm/page.h"
#include "section_selection/load_editor.h"

namespace section_selection {
namespace {

// Columns of a load row: kind, magnitude, position, range.
constexpr int kLastColumn = 3;
constexpr float kEditorTableX = 120, kEditorTableY = 10;
constexpr double kCutLeft = 115, kCutLabelLeft = 112, kCutLabelTop = 15;

const char* kindTitle(float kind) {
    if (kind == 2) return "分布 負荷";
    if (kind == 3) return "ﾓ-ﾒﾝﾄ負荷";
    return "集中 負荷";
}

// Widths of columns 0..3: the cantilever window's title column is wider
// and its range column narrower. The value column holds five integer
// digits, a sign and three decimals clear of the position beside it.
std::array<int16_t, 4> columnWidths(BeamKind beam) {
    if (beam == BeamKind::Cantilever) return {12, 11, 10, 9};
    return {11, 11, 10, 10};
}

void setEditorColumn(int j, const char* line1, const char* line2, int16_t decimals, int16_t width) {
    fw::Head_Txt(1, j) = line1;
    fw::Head_Txt(2, j) = line2;
    fw::Col_Keta(j) = decimals;
    fw::Col_Width(j) = width;
}

}  // namespace

void LoadEditor::listLoads() const {
    pm::Page& form = *window_.form;
    // Runs before the test for an empty list, so the sketch is also redrawn when the last load has
    // been deleted.
    if (window_.sketch) window_.sketch();
    const int n = fw::Ei_MAX;
    pages_.resize(std::max(n, 0));
    pages_.showControls(form);
    if (n <= 0) return;
    // Clears the mark a clicked button keeps, since after a deletion the same button belongs to
    // another load.
    for (int i = 1; i <= n; ++i)
        if (pm::Control* cut = form.find(names::optCut, i)) cut->setValue(0);
    fw::Sort_E(1, n, kLastColumn, 0);
    for (int i = 1; i <= n; ++i) {
        const float kind = fw::E_(i, 0);
        fw::Row_Color(i) = kind == 2 ? 1 : kind == 3 ? 3 : 0;
        // A gap goes above each row whose kind differs from the row before: kinds 1, 1, 2 give one
        // above row 3 only. This needs the sorted order.
        fw::Row_Space(i) = i >= 2 && kind != fw::E_(i - 1, 0) ? .5f : 0;
        fw::O_Txt(i, 0) = kindTitle(kind);
        for (int j = 1; j <= kLastColumn; ++j) fw::O_(i, j) = fw::E_(i, j);
    }
    const std::array<int16_t, 4> widths = columnWidths(window_.beam);
    setEditorColumn(0, "負荷ﾀｲﾌﾟ", "", -1, widths[0]);
    setEditorColumn(1, "負荷    ", "N,N/m", 3, widths[1]);
    setEditorColumn(2, "負荷位置", "mm", 1, widths[2]);
    setEditorColumn(3, "負荷範囲", "mm", 1, widths[3]);
    const value_pages::Rows shown = pages_.rows();
    // A long load in E notation widens its column instead of running into
    // its position, the table set smaller where that would carry it across
    // the frame line.
    const float size = fw::fitTable(0, kLastColumn, shown.last, 2, kEditorTableX, 10);
    fw::PrintJL_2(kEditorTableX, kEditorTableY, size, 0, 2, -shown.first, shown.last, -kLastColumn);

    if (pm::Control* label = form.find(names::lblCut)) {
        label->move(kCutLabelLeft, kCutLabelTop);
        label->setVisible(true);
    }
    for (int i = 1; i <= kCutOptions; ++i) {
        pm::Control* cut = form.find(names::optCut, i);
        if (!cut) continue;
        // Buttons keep the load's number on every page: with rows 11 to 20 shown, button 12 still
        // deletes load 12.
        if (i >= shown.first && i <= shown.last) {
            cut->move(kCutLeft, fw::Row_Y(i));
            cut->setVisible(true);
        } else {
            cut->setVisible(false);
        }
    }
}

void LoadEditor::turnPage(int option) const {
    value_pages::turnPage(*window_.form, pages_, option, [this] {
        // A window with its own redraw uses that in place of the bare list.
        if (window_.redraw)
            window_.redraw();
        else
            listLoads();
    });
}

void LoadEditor::clearPages() const {
    pages_.reset(0);
    pages_.showControls(*window_.form);
}

void LoadEditor::cut(int i) const {
    optCut_Click(
        i, [this] { listLoads(); }, window_.nextInput);
}

void optCut_Click(int i, const std::function<void()>& listLoads, const std::function<void()>& nextInput) {
    const int last = fw::Ei_MAX;
    if (i < 1 || i > last) return;
    const int lastColumn = fw::nInp_E;
    // Moves the later rows up by one, numbers and texts together. Deleting row 2 of 4 copies row 3
    // to 2 and row 4 to 3, then clears row 4.
    for (int r = i; r < last; ++r) {
        for (int j = 0; j <= lastColumn; ++j) {
            fw::E_(r, j) = fw::E_(r + 1, j);
            fw::E_Txt(r, j) = fw::E_Txt(r + 1, j);
        }
    }
    for (int j = 0; j <= lastColumn; ++j) {
        fw::E_(last, j) = 0;
        fw::E_Txt(last, j).clear();
        fw::O_(last, j) = 0;
        fw::O_Txt(last, j).clear();
    }
    // Has to come before the callbacks, because listLoads reads the count.
    --fw::Ei_MAX;
    if (listLoads) listLoads();
    if (nextInput) nextInput();
}

}  // namespace section_selection
