#include <algorithm>
#include <cmath>
#include <string>

#include "ball_screws/listing_columns.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/paged_run.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "lift_spindle_heavy.h"
#include "svc/services.h"
#include "tapered/pair_life.h"

namespace lift_spindle_heavy {

namespace {

namespace names = fw::names;

constexpr float kTableX = 10, kTableY = 60, kLeftmostTableX = 8;
constexpr float kFontSize = 10;
// A table too wide for the page at kFontSize is printed at the first of
// these that fits (the last when none does).
constexpr float kSmallerFontSizes[] = {9, 8};
// The size the table is printed at: set with its column widths.
float listingFontSize = kFontSize;
// Room left between the table's last rule and the frame line.
constexpr double kClearOfFrame = 1.5;
constexpr int kDecimals = 4;
constexpr int kColumns = 15;
// The rows a page holds with the bearing lines under them; a longer list
// runs a page at a time, the window's display time apart.
constexpr int kPageRows = 25;

int candidateCount() { return static_cast<int>(state.list.rows.size()); }
int pageCount() { return (candidateCount() + kPageRows - 1) / kPageRows; }
int pageOf(int row) { return (row - 1) / kPageRows + 1; }
int firstRowOf(int page) { return (page - 1) * kPageRows + 1; }
int rowsOn(int page) { return std::clamp(candidateCount() - firstRowOf(page) + 1, 0, kPageRows); }

void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

float rowValue(int i) {
    pm::Control* b = Form1.find(names::txtInp, i);
    return fw::boxValue(b);
}

// A result of an earlier duty is no longer the adopted screw's.
void dropAdoption() {
    state.adopted = 0;
    state.bearings = {};
    show("cmdBea", false);
    show(names::cmdDraw, false);
}

// No screw passes: either the load is above every static rating, or no
// screw reaches the reciprocations.
void reportNoCandidate(const LiftDuty& duty) {
    const float most = largestC0a();
    if (duty.F > most) {
        fw::Msg_2("Coa_max", most, "負荷 (kN)", duty.F, "Sub Calc");
        return;
    }
    fw::Msg_2("所要往復回数", duty.N, "往復回数 max", mostReciprocations(duty), "Sub Calc");
}

// Columns 2..15 of the table: the row's figures in print order.
void fillPrintRow(int i, const ScrewCandidate& c) {
    fw::O_Txt(i, 1) = c.designation;
    const float values[] = {c.d,  c.Ph, c.Ca, c.C0a,  c.n,    c.L,        c.Lh,
                            c.Ls, c.Nr, c.Tq, c.nutD, c.nutL, c.flangeD1, c.flangeB};
    for (int j = 2; j <= kColumns; ++j) fw::O_(i, j) = values[j - 2];
}

// The header and the column styles, each column its designed width unless
// what it holds over the whole list (lives in E notation, long
// designations) needs more (ball_screws::planListing). Every page has the
// same columns: the whole list is in the print table when this runs.
float tableHeader() {
    // clang-format off
    static constexpr ball_screws::ListingColumn kListing[] = {
        {15, "呼び",     "               "},
        {4,  "Do",       "mm   "},
        {5,  "ﾘｰﾄﾞ",     " mm  "},
        {7,  " Ca",      " kN  "},
        {8,  " Coa",     " kN  "},
        {7,  "回転数",   "rpm  "},
        {9,  "総回転数", " 回転"},
        {7,  " 時間",    "  　h"},
        {8,  "距離",     " km  "},
        {9,  "往復回数", " 回  "},
        {8,  " ﾄﾙｸ",     " N*m "},
        {5,  " D",       " mm  "},
        {5,  "長さ",     " mm  "},
        {5,  " D",       " mm  "},
        {5,  "幅",       " mm  "},
    };
    // clang-format on
    const ball_screws::ListingPlan plan =
        ball_screws::planListing(kListing, candidateCount(), kDecimals, kFontSize, kSmallerFontSizes,
                                 {kTableX, kLeftmostTableX, fw::kFrameLineX - kClearOfFrame});
    listingFontSize = plan.fontSize;
    for (int j = 1; j <= kColumns; ++j) {
        fw::Head_Txt(1, j) = kListing[j - 1].line1;
        fw::Head_Txt(2, j) = kListing[j - 1].line2;
        fw::Col_Width(j) = plan.widths[static_cast<std::size_t>(j)];
        fw::Col_Keta(j) = static_cast<int16_t>(j == 1 ? -1 : kDecimals);
        fw::Col_Band(j) = j == 1 ? .997f : j <= 5 ? .989f : j <= 11 ? .899f : 0;
    }
    fw::Head_Color(1) = 1;
    return plan.left;
}

// The group titles, the notes and the motor rating above the table.
void tableTitles(float P) {
    fw::Moji_XY(1, fw::Col_X(9) - 4, 58, 10, "寿命");
    fw::Moji_XY(1, fw::Col_X(13) - 3, 58, 10, "ﾅｯﾄ");
    fw::Moji_XY(1, fw::Col_X(15) - 4, 58, 10, "ﾌﾗﾝｼﾞ");
    fw::Moji_XY(2, 15, 51, 10, "寿命時間 で Sort");
    fw::Moji_XY(0, 60, 51, 10, "効率 = 0.95 で 計算");
    fw::Moji_XY(1, fw::Col_X(10), 51, 10, "所要 ﾓｰﾀ定格出力 = " + fw::NumTextSigned(fw::Pround_Sig(P, 3)) + " (kW)");
    const float right = fw::Col_X(kColumns + 1);
    fw::LineX(.333f, fw::Col_X(1), 55, right);
    for (float x : {fw::Col_X(0), fw::Col_X(7), fw::Col_X(11), fw::Col_X(12), fw::Col_X(14), right})
        fw::LineY(.333f, x, 60, 55);
}

// The adopted row's screw and its bearing pair. False when none is adopted
// or no pair reaches the screw's life (the search said so).
bool bearingStep() {
    const ScrewCandidate* adopted = adoptedScrew();
    if (!adopted) return false;
    const ScrewCandidate& screw = *adopted;
    // The load the table was listed for, whatever a box shows since.
    const float Fa = supportAxialLoad(state.duty.F);
    if (screw.n == 0 || screw.Lh == 0) fw::Msg_3("Fa", Fa, "Ns", screw.n, "L_min", screw.Lh, "");
    state.bearings = selectSupportBearings(Fa, screw.n, screw.Lh);
    if (!state.bearings.found) return false;
    const SupportBearing& b1 = state.bearings.bearing1;
    const SupportBearing& b2 = state.bearings.bearing2;
    if (b1.designation.empty() || b2.designation.empty()) {
        svc::services().msgBox("Yobi_1 = " + b1.designation + "     Yobi_2 = " + b2.designation, svc::kOkOnly, "");
        state.bearings = {};
        return false;
    }
    return true;
}

}  // namespace

const ScrewCandidate* adoptedScrew() {
    const auto& rows = state.list.rows;
    if (state.adopted < 1 || state.adopted > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(state.adopted - 1)];
}

void Cls_Set() {
    drawing::Xoo = 90;
    drawing::Yoo = 120;
}

void Calc() {
    fw::PubObj = &Form1;
    if (state.Kf == 0) {
        Inp_Chk_Next();
        return;
    }
    // Only a box changed and not confirmed gets here with no usable value:
    // the page stays as it is.
    const LiftDuty duty{rowValue(1), rowValue(2), state.T, state.Kf, rowValue(3)};
    for (int i = 1; i <= 3; ++i) {
        const float v = rowValue(i);
        if (std::isfinite(v) && v > 0) continue;
        fw::Msg_3("F", duty.F, "S", duty.S, "N", duty.N, "Sub Calc");
        if (pm::Control* b = Form1.find(names::txtInp, i)) Form1.setFocus(*b);
        return;
    }

    focusEsc();
    fw::Cls_Clr_Set(Form1, Cls_Set);
    dropAdoption();
    show(names::cmdPause, true);
    show(names::lblPause, true);
    fw::takeChosenDisplayTime(Form1, tapered::Disp_Time);
    state.duty = duty;
    state.list = liftCandidates(duty);
    state.page = 0;
    fw::Ri_MAX = static_cast<int16_t>(candidateCount());
    if (state.list.rows.empty()) {
        show(names::cmdPause, false);
        show(names::lblPause, false);
        reportNoCandidate(duty);
        return;
    }
    // Counted before the pages run: a change made while they show
    // recalculates at once.
    Sousa("End");
    ++fw::nCALC;
    const float seconds = tapered::Disp_Time;
    fw::runPages(
        Form1,
        [seconds] {
            show(names::cmdPause, pageCount() > 1);
            show(names::lblPause, pageCount() > 1);
            for (int page = 1; page <= pageCount(); ++page) {
                if (page > 1) {
                    fw::Wait_Sec(seconds);
                    Form1.cls();
                }
                state.page = page;
                Print_R(true);
            }
        },
        [] {
            show(names::cmdPause, false);
            show(names::lblPause, false);
        });
}

void Print_R(bool adoptButtons) {
    const int rows = state.page >= 1 ? rowsOn(state.page) : 0;
    if (rows == 0) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return;
    }
    const int first = firstRowOf(state.page);
    for (int i = 1; i <= candidateCount(); ++i) fillPrintRow(i, state.list.rows[static_cast<std::size_t>(i - 1)]);
    const float left = tableHeader();
    for (int k = 1; k <= rows; ++k) {
        fillPrintRow(k, state.list.rows[static_cast<std::size_t>(first + k - 2)]);
        if (k % 5 == 1 && k > 1) fw::Row_Space(k) = .5f;
    }
    const int adoptedHere = state.adopted - first + 1;
    if (adoptedHere >= 1 && adoptedHere <= rows) fw::Row_Color(adoptedHere) = 1;
    fw::PrintJL(left, kTableY, listingFontSize, 0, 2, -1, rows, kColumns);
    state.tableBottom = fw::Row_Y(rows) + 4;
    tableTitles(state.list.P);
    if (pageCount() > 1)
        fw::Moji_XY(3, 15, 45, 10,
                    fw::NumText(state.page) + " / " + fw::NumText(pageCount()) + " ﾍﾟ-ｼﾞ   (全 " +
                        fw::NumText(candidateCount()) + " 件 : " + fw::NumText(first) + " ～ " +
                        fw::NumText(first + rows - 1) + ")");
    fw::Row_Flag_Clr();
    if (!adoptButtons) return;
    show(names::lblUse, true);
    if (pm::Control* use = Form1.find(names::lblUse)) use->move(left - 8, 65);
    // The buttons stand beside the rows of this page; the others are hidden.
    for (int k = 1; k <= kPageRows; ++k)
        if (pm::Control* o = Form1.find(names::optUse, k)) {
            if (k <= rows) o->move(left - 5, fw::Row_Y(k));
            o->setVisible(k <= rows);
        }
}

// Button k stands beside the k-th row of the page shown.
void optUse_Click(int k) {
    if (state.page < 1 || k < 1 || k > rowsOn(state.page)) return;
    focusEsc();
    Sousa("End");
    state.adopted = firstRowOf(state.page) + k - 1;
    state.bearings = {};
    // The adopted row's page again, the row red; its bearings are still to
    // find.
    Form1.cls();
    state.page = pageOf(state.adopted);
    Print_R(true);
    show("cmdBea", true);
    show(names::cmdDraw, false);
}

void cmdBea_Click() {
    focusEsc();
    show("cmdBea", false);
    if (!bearingStep()) return;
    writeBearingLines(15, state.tableBottom + 6);
    show(names::cmdDraw, true);
}

void cmdDraw_Click() {
    if (!bearingStep()) return;
    fw::Cls_All();
    show(names::cmdDraw, false);
    drawShaftEnd();
}

}  // namespace lift_spindle_heavy
