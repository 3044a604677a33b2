#include <string>

#include "beam_solvers/beam_si.h"
#include "fw/input_rows.h"
#include "fw/sorting.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "section_selection/section_search.h"
#include "section_selection/selection_window.h"
#include "svc/services.h"

namespace section_selection {
namespace {

constexpr int kLastResultColumn = 20;
constexpr int kListColumns = 7;
constexpr int kAdoptMarks = 100;  // Row_Color(i + 100) stages the mark of row i

void setResultColumn(int j, const char* line1, const char* line2, int16_t decimals, int16_t width, float band) {
    fw::Head_Txt(1, j) = line1;
    fw::Head_Txt(2, j) = line2;
    fw::Col_Keta(j) = decimals;
    fw::Col_Width(j) = width;
    fw::Col_Band(j) = band;
}

// The row of the new list that holds the adopted size, 0 when none does.
int rowNamed(const std::string& size) {
    for (int i = 1; i <= fw::Ri_MAX; ++i)
        if (fw::R_Txt(i, 1) == size) return i;
    return 0;
}

}  // namespace

// The search reads its inputs again from the boxes: a value typed there
// without Enter is refused as on Enter, before anything is hidden.
bool SelectionWindow::rowsRead() const {
    const int rows = static_cast<int>(twin_.rows.size());
    float values[8] = {};
    for (int i = 1; i <= rows; ++i) {
        values[i] = rowValue(*twin_.form, i);
        if (refusedRowValue(twin_.rows[i - 1], values[i])) {
            fw::Obj_Txm = names::txmInp;
            fw::Obj_Txt = names::txtInp;
            fw::refuseAsTyped(i, values[i]);
            return false;
        }
    }
    for (int i = 1; i <= rows; ++i) *twin_.rows[i - 1].target = values[i];
    if (twin_.beam == BeamKind::TwoSupports) beam_si::U15 = beam_si::U12 + beam_si::U24 + beam_si::U45;
    return true;
}

// After a new search the adopted size keeps its adoption, in its new row,
// when the list still holds it; otherwise nothing stays adopted, so the
// drawing page never shows one row's values under another's name.
void SelectionWindow::carryAdoption(const std::string& size) const {
    const int row = fw::Ri_MAX > 0 ? rowNamed(size) : 0;
    if (row == 0) {
        fw::I_Use = 0;
        show(names::cmdDraw, -1, false);
        return;
    }
    fw::I_Use = static_cast<int16_t>(row);
    if (twin_.adoptFocusesEsc) fw::O_Txt(0, 0) = fw::R_Txt(row, 1);
    fw::Row_Color(row + kAdoptMarks) = 1;
    Print_R();
}

void SelectionWindow::Calc() const {
    pm::Page& form = *twin_.form;
    fw::PubObj = &form;
    if (twin_.searchRereadsRows && !rowsRead()) return;
    // Without a load every size would be refused by the solver, one message
    // each: the editor opens instead.
    if (fw::Ei_MAX <= 0) {
        show(names::cmdCalc, -1, false);
        Input_Load();
        return;
    }
    pm::Control* draw = form.find(names::cmdDraw);
    const bool adopted = fw::I_Use > 0 && fw::I_Use <= fw::Ri_MAX && draw && draw->visible();
    const std::string adoptedSize = adopted ? fw::R_Txt(fw::I_Use, 1) : std::string();
    if (!twin_.searchShowsButtonsAfter) {
        if (pm::Control* esc = form.find(names::txtEsc)) form.setFocus(*esc);
        for (int k = 1; k <= 3; ++k)
            if (pm::Control* option = form.find(names::optTyp, k)) option->setValue(0);
        show(names::cmdAdd, -1, true);
    }
    for (std::string_view name : {names::cmdCalc, names::fraTyp, names::fraInp_E}) show(name, -1, false);
    show(names::lblRem, 1, false);
    show(names::lblRem, 2, false);
    fw::Ri_MAX = 0;
    (twoSupports() ? c_katakou_15 : c_katakou_45)(Sm_max, Y_max, Sr_max);
    if (twin_.searchShowsButtonsAfter) {
        show("cmdPrint", 1, true);
        show("cmdPrint", 2, true);
        show(names::cmdAdd, -1, true);
    }
    // A search that keeps no size leaves no earlier list to adopt from.
    if (fw::Ri_MAX == 0) List_Load();
    Print_R();
    if (adopted) carryAdoption(adoptedSize);
    Sousa("Calc");
    ++fw::nCALC;
}

void SelectionWindow::Print_R() const {
    const int n = fw::Ri_MAX;
    if (n <= 0) {
        svc::services().msgBox("プリントする結果がありません", svc::kOkOnly, "Private Sub Print_R");
        return;
    }
    Sousa("Print_R");
    printList();
}

// The loads, then the result list in the order chosen with its adopt options.
void SelectionWindow::printList() const {
    pm::Page& form = *twin_.form;
    const int n = fw::Ri_MAX;
    List_Load();
    for (int i = 1; i <= n; ++i)
        if (fw::Row_Color(i + kAdoptMarks) > 0) fw::Row_Color(i) = fw::Row_Color(i + kAdoptMarks);
    if (twin_.resultNoteLabel) {
        show(names::lblRes, 2, true);
    } else {
        fw::Moji_XY(3, 73, 77, -10, "応力と撓みは材料の自重を含みます");
        fw::Moji_XY(3, 73, 81, -10, "撓みは梁全長の中のmax");
    }
    const auto& w = twin_.resultWidths;
    fw::nInp_M = kListColumns;
    setResultColumn(1, " 材料      寸法", "", -1, w[1], .997f);
    setResultColumn(2, "応力", "N/mm^2", 2, w[2], .989f);
    setResultColumn(3, "撓み", " mm", 1, w[3], .989f);
    setResultColumn(4, "Kmin", " cm", 2, w[4], .989f);
    setResultColumn(5, "質量", " kg", 2, w[5], 0);
    setResultColumn(6, "価格", " k\\", 2, w[6], 0);
    setResultColumn(7, "細長比", "", 1, w[7], .899f);
    show("cmdPrint", 1, true);
    show("cmdPrint", 2, true);
    pm::Control* byMaterial = form.find("cmdPrint", 1);
    pm::Control* byPrice = form.find("cmdPrint", 2);
    const bool material = Sort_Mode == 1;
    if (byMaterial) byMaterial->setEnabled(!material);
    if (byPrice) byPrice->setEnabled(material);
    if (pm::Control* order = form.find(names::lblRes, 1)) {
        order->setText(material ? "材質順に表示" : "価格順に表示");
        order->setVisible(true);
    }
    // A rule between families, or above every third row by price.
    fw::Sort_R(1, n, kLastResultColumn, material ? 0 : 6);
    for (int i = 1; i <= n; ++i) {
        const bool rule = i >= 2 && (material ? fw::R_(i, 0) != fw::R_(i - 1, 0) : (i - 1) % 3 == 0);
        fw::Row_Space(i) = rule ? .5f : 0;
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 0; j <= kLastResultColumn; ++j) {
            fw::O_(i, j) = fw::R_(i, j);
            fw::O_Txt(i, j) = fw::R_Txt(i, j);
        }
    }
    fw::PrintJL_2(25, 85, 10, 0, 2, -1, n, kListColumns);
    show(names::lblUse, -1, true);
    if (pm::Control* use = form.find(names::lblUse)) use->move(17, 90);
    for (int i = 1; i <= n; ++i) {
        if (pm::Control* option = form.find(names::optUse, i)) {
            option->move(20, fw::Row_Y(i));
            option->setVisible(true);
        }
    }
    fw::Row_Flag_Clr();
}

void SelectionWindow::Adopt(int row) const {
    if (row < 1 || row > fw::Ri_MAX) return;
    pm::Page& form = *twin_.form;
    fw::PubObj = &form;
    if (twin_.adoptFocusesEsc) {
        if (pm::Control* esc = form.find(names::txtEsc)) form.setFocus(*esc);
        fw::O_Txt(0, 0) = fw::R_Txt(row, 1);
    }
    fw::I_Use = static_cast<int16_t>(row);
    fw::Row_Color(row + kAdoptMarks) = 1;
    Print_R();
    show(names::cmdDraw, -1, true);
    Sousa(twin_.adoptKey);
}

void SelectionWindow::chooseOrder(int k) const {
    pm::Page& form = *twin_.form;
    fw::PubObj = &form;
    if (pm::Control* esc = form.find(names::txtEsc)) form.setFocus(*esc);
    Sort_Mode = static_cast<int16_t>(k);
    show(names::cmdDraw, -1, false);
    unsetAdoptOptions(fw::Ri_MAX);
    Print_R();
}

}  // namespace section_selection
