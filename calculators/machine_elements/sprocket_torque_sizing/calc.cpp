/*
 * Turns the input rows into a listing of chains and readies it for a choice. Calc reads the rows,
 * clears the old listing, fills the candidates in the shared state and the result table, prints
 * the table through Print_R and puts a button beside each row up to the sixth. The button's number
 * later selects the candidate in optRetu_Click, so rows and candidates have to keep the same
 * order. An empty table ends in a message instead.
 */
#include <array>
#include <string>
#include <string_view>

#include "chain_drives/chain_search.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/print_columns.h"
#include "fw/result_lister.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "sprocket_torque_sizing.h"
#include "svc/services.h"

namespace sprocket_torque_sizing {

namespace {

namespace names = fw::names;

constexpr float kTableX = 20, kTableY = 90;
constexpr int kColumns = 10;
constexpr int kMostStrands = 6;

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

float rowValue(int i) { return fw::rowValue(Form1, i); }

// clang-format off
constexpr float kNameBand = .997f, kPitchBand = .989f, kValueBand = .899f;
constexpr std::array<fw::PrintColumn, kColumns + 1> kListColumns{{
    {},
    {{"列数    "},             0, 5,  kNameBand},
    {{"呼び    "},             0, 5,  kNameBand},
    {{"  Pc    ", "  mm "},    4, 8,  kPitchBand},
    {{"歯数    "},             4, 5,  kValueBand},
    {{"  Dp    ", "  mm "},    3, 10, kValueBand},
    {{"許容張力", "kgf  "},    4, 10, kValueBand},
    {{"許容ﾄﾙｸ ", "kgf*m"},    4, 9,  kValueBand},
    {{"安全率  "},             4, 8},
    {{" Doo    ", " mm  "},    1, 8},
    {{"多列係数"},             4, 9},
}};
// clang-format on

// Red rows: a chain standing in that does not carry the torque.
bool markInsufficientRows() {
    bool any = false;
    for (int i = 1; i <= fw::Ri_MAX; ++i) {
        if (fw::R_(i, chain_drives::kInsufficientColumn) == 0) continue;
        fw::Row_Color(i) = 1;
        any = true;
    }
    return any;
}

// A strand button beside each listed row, under the heading "指定 列".
void showStrandButtons() {
    show("lblRetu", true);
    for (int i = 1; i <= fw::Ri_MAX && i <= kMostStrands; ++i) {
        pm::Control* o = Form1.find("optRetu", i);
        if (!o) continue;
        // Each button starts switched off, because optRetu_Click takes a value of 0 as no choice.
        o->setValue(0);
        o->move(kTableX - 6, fw::Row_Y(i));
        o->setVisible(true);
    }
}

}  // namespace

// Calc and Re_Input both clear the page through here. The choice goes with the table, because
// state.chosen is a position in the candidates that Calc is about to replace; Kf, requiredC and
// the candidates themselves are left alone.
void resetListing() {
    fw::resetPage(&Form1, fw::kClsHide);
    state.chosen = 0;
    show("lblRetu", false);
    for (int i = 1; i <= kMostStrands; ++i) {
        if (pm::Control* o = Form1.find("optRetu", i)) o->setValue(0);
        show("optRetu", false, i);
    }
    show("vscNt", false);
    for (int i = 0; i <= 3; ++i) show("lblNt", false, i);
    for (int i = 0; i <= 5; ++i) show("lblCC", false, i);
    for (int i = 0; i <= 9; ++i) show("lblRes", false, i);
}

bool Print_R() {
    if (fw::Ri_MAX == 0) {
        svc::services().msgBox("プリントする結果がありません Ri_MAX = 0 And R_(0, 0) < 1", svc::kOkOnly,
                               "Private Sub Print_R");
        return false;
    }
    // The row colours have to be set before fw::Print_R draws the rows; the flag is kept for the
    // note that explains them, written once the table stands.
    const bool insufficient = markInsufficientRows();
    fw::Print_R(fw::ResultListing{.x0 = kTableX,
                                  .y0 = kTableY,
                                  .columns = kColumns,
                                  .rulesEveryFive = true,
                                  .headLines = 2,
                                  .columnSet = kListColumns,
                                  // Sprockets inside an 8-digit Doo have 8-digit tooth counts: three
                                  // digits of them keep the table narrow.
                                  .eNotationDigits = 3,
                                  .fitColumns = true});
    state.tableRight = fw::LastX;  // the printer ends on the table's right rule
    if (insufficient) fw::Moji_XY(1, 80, kTableY - 5, 10, "赤字 の 行 は 所要 ﾄﾙｸ に 足りません (安全率 1.8 未満)");
    return true;
}

void Calc() {
    // The rows first: a value refused as it is read leaves the page as it was.
    const float T = rowValue(1), Doo = rowValue(2), requiredC = rowValue(3);
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    resetListing();
    show(names::cmdPause, true);
    state.requiredC = requiredC;
    // Both calls get the same Kf, T and Doo, so that row i of the printed table and candidates[i -
    // 1] describe the same chain. The candidates are kept for driveLayout, the table is for the
    // listing.
    state.candidates = chain_drives::chainCandidates(state.Kf, T, Doo);
    chain_drives::c_Chain(state.Kf, T, Doo);
    if (fw::Ri_MAX == 0) {
        // Nothing else on the page: the message alone.
        Print_R();
        // nCALC is not raised on this way out, so an empty first result does not switch on the
        // automatic recalculation.
        show(names::cmdPause, false);
        return;
    }
    fw::Moji_XY(3, 26, kTableY - 5, 10, "負荷係数 = " + fw::NumTextSigned(state.Kf) + " で 計算");
    Print_R();
    showStrandButtons();
    Sousa("Calc");
    // From the first listing on, Inp_Chk_Next calls Calc itself after an entry instead of offering
    // cmdCalc.
    ++fw::nCALC;
    show(names::cmdPause, false);
}

}  // namespace sprocket_torque_sizing
