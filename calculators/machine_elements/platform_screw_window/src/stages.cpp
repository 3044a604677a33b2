#include <algorithm>
#include <cmath>
#include <string>

#include "ball_screws/listing_columns.h"
#include "chain_drives/chain_search.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/text_lines.h"
#include "svc/services.h"
#include "tapered/pair_life.h"
#include "tapered/pair_search.h"
#include "window_state.h"

namespace platform_screw_window::detail {

namespace {

namespace names = fw::names;

constexpr float kTableX = 10, kTableY = 80;
constexpr int kColumns = 15, kDecimals = 4;
// A wide listing (lives in E notation) moves left, down to where the adopt
// column still stands on the page, to end before the frame line; one too
// wide even so is printed smaller.
constexpr float kLeftmostTableX = 8;
constexpr double kTableRight = fw::kFrameLineX - 1;  // the designed table ends 1.2 mm before it
constexpr float kFontSize = 10;
constexpr float kSmallerFontSizes[] = {9, 8};
float listingFontSize = kFontSize;
// The chains are listed under the screws, their strand buttons at the left
// (from x 2.5).
constexpr float kChainX = 10.5f, kChainY = 146;
constexpr int kChainColumns = 11;
// The chain search's load factor.
constexpr float kChainLoadFactor = 1.2f;
// The bearing stage's lines, right of the chain list (which ends near x
// 145.5); the longest, "2 : " with 11 characters of designation and a life
// of 8, ends before the frame line.
constexpr float kBearingX = 147, kBearingY = 150;
// Least bores of the support pair searched (mm).
constexpr float kLeastBore1 = 20, kLeastBore2 = 0;

Stages& st() { return state().stages; }

int listedRows() { return static_cast<int>(st().screws.rows.size()); }

const ScrewRow* adoptedScrew() {
    const int i = st().adopted;
    if (i < 1 || i > listedRows()) return nullptr;
    return &st().screws.rows[static_cast<std::size_t>(i - 1)];
}

const ChainRow* chosenChain() {
    const int k = st().strandChoice;
    if (k < 1 || k > static_cast<int>(st().chains.size())) return nullptr;
    return &st().chains[static_cast<std::size_t>(k - 1)];
}

bool framedStrands() { return std::string(params().strandFrame).size() > 0; }

void showStrandButtons(bool visible) {
    if (framedStrands()) show(params().strandFrame, visible);
    for (int k = 1; k <= kStrandButtons; ++k) {
        pm::Control* o = ctl(params().strandButtons, k);
        if (!o) continue;
        if (!visible) o->setValue(0);
        o->setVisible(visible && !framedStrands());
    }
}

void showTimeBar(bool visible) {
    show("vscT1", visible);
    for (int i = 0; i <= 5; ++i) show("lblT1", visible, i);
}

void pageMark(const char* mark) { fw::Moji_XY(0, 195, 11, 10, mark); }

// ---- the screw table ----

// The header and the column styles, each column its designed width unless
// what it holds (lives in E notation) needs more; the table's x.
float screwHeader(int rows) {
    // clang-format off
    const ball_screws::ListingColumn columns[] = {
        {15, params().designationHeading, ""},
        {4,  "Do",       "mm"},
        {5,  "ﾘｰﾄﾞ",     "mm"},
        {7,  " Ca",      " ton "},
        {8,  " Coa",     " ton "},
        {7,  "回転数",   "rpm"},
        {9,  "総回転数", " 回転"},
        {7,  " 時間",    "h"},
        {8,  "距離",     " km"},
        {9,  "往復回数", " 回"},
        {9,  "所要ﾄﾙｸ",  "kgf*m"},
        {5,  " D",       " mm"},
        {5,  "長さ",     " mm"},
        {5,  " D",       " mm"},
        {5,  "幅",       " mm"},
    };
    // clang-format on
    const ball_screws::ListingPlan plan = ball_screws::planListing(
        columns, rows, kDecimals, kFontSize, kSmallerFontSizes, {kTableX, kLeftmostTableX, kTableRight});
    listingFontSize = plan.fontSize;
    for (int j = 1; j <= kColumns; ++j) {
        const ball_screws::ListingColumn& c = columns[j - 1];
        fw::Head_Txt(1, j) = c.line1;
        fw::Head_Txt(2, j) = c.line2;
        fw::Col_Width(j) = plan.widths[static_cast<std::size_t>(j)];
        fw::Col_Keta(j) = static_cast<int16_t>(j == 1 ? -1 : kDecimals);
        fw::Col_Band(j) = j == 1 ? .997f : j <= 3 ? .989f : j <= 5 ? .899f : 0;
    }
    fw::Head_Color(1) = 1;
    return plan.left;
}

void screwPrintRow(int i, const ScrewRow& r) {
    fw::O_Txt(i, 1) = r.designation;
    const float values[] = {r.Do, r.lead,           r.Ca,     r.Coa,  r.n,    r.revolutions, r.hours,
                            r.km, r.reciprocations, r.torque, r.nutD, r.nutL, r.flangeD,     r.flangeW};
    for (int j = 2; j <= kColumns; ++j) fw::O_(i, j) = values[j - 2];
}

// The group captions, the notes and the motor rating above the table, and
// the rules of the caption band.
void screwTitles() {
    for (const ColumnCaption& c : params().groupCaptions)
        fw::Moji_XY(1, fw::Col_X(c.column) + c.dx, kTableY - 2, 10, c.text);
    const float notes = kTableY - params().notesAbove;
    fw::Moji_XY(2, 15, notes, 10, "Do で Sort");
    fw::Moji_XY(0, 60, notes, 10, "効率 = 0.95 で 計算");
    fw::Moji_XY(1, fw::Col_X(10), notes, 10,
                "所要 ﾓｰﾀ定格出力 = " + fw::NumTextSigned(fw::Pround_Sig(st().screws.P, 3)) + " (kW)");
    const float right = fw::Col_X(kColumns + 1);
    fw::LineX(.333f, fw::Col_X(1), kTableY - 5, right);
    for (float x : {fw::Col_X(1), fw::Col_X(7), fw::Col_X(11), fw::Col_X(12), fw::Col_X(14), right})
        fw::LineY(.333f, x, kTableY, kTableY - 5);
}

// ---- the chain table ----

// Widths in characters: a value's sign place and a blank after it fit
// beside its digits (Dp and Doo up to 999.99).
void chainHeader() {
    struct Column {
        int width, decimals;
        const char* line1;
        const char* line2;
    };
    // clang-format off
    const Column columns[] = {
        {5, 0, "列数",     ""},
        {5, 0, "呼び",     " No."},
        {7, 2, "Pc",       "mm"},
        {5, 0, "歯数",     ""},
        {8, 2, "Dp",       "mm"},
        {9, 0, "許容張力", "kgf"},
        {8, 4, "許容ﾄﾙｸ",  "kgf*m"},
        {7, 4, "安全率",   ""},
        {8, 2, "Doo",      "mm"},
        {9, 2, "多列係数", ""},
        {5, -1, "",        ""},
    };
    // clang-format on
    for (int j = 1; j <= kChainColumns; ++j) {
        const Column& c = columns[j - 1];
        fw::Head_Txt(1, j) = c.line1;
        fw::Head_Txt(2, j) = c.line2;
        fw::Col_Width(j) = static_cast<int16_t>(c.width);
        fw::Col_Keta(j) = static_cast<int16_t>(c.decimals);
    }
    fw::Head_Color(1) = 1;
}

// The chains for the adopted screw's torque, each with its strand button;
// a stand-in that does not carry the torque is red, marked and cannot be
// chosen.
void printChains() {
    const auto& chains = st().chains;
    if (chains.empty()) {
        fw::Moji_XY(1, kChainX, kChainY + 4, 10, "Doo max の 中に 入る ﾁｪｰﾝ が ありません");
        return;
    }
    chainHeader();
    const int n = static_cast<int>(chains.size());
    for (int i = 1; i <= n; ++i) {
        const ChainRow& c = chains[static_cast<std::size_t>(i - 1)];
        const float values[] = {static_cast<float>(c.strands),
                                static_cast<float>(c.No),
                                c.pitch,
                                static_cast<float>(c.teeth),
                                c.Dp,
                                c.tension,
                                c.torque,
                                c.safety,
                                c.Doo,
                                c.factor};
        for (int j = 1; j <= 10; ++j) fw::O_(i, j) = values[j - 1];
        fw::O_Txt(i, 11) = c.enough ? "" : "不足";
        if (!c.enough) fw::Row_Color(i) = 1;
    }
    // The chain the bearings were found for, once they are.
    if (st().bearingsFound && st().strandChoice >= 1 && st().strandChoice <= n) fw::Row_Color(st().strandChoice) = 1;
    fw::PrintJL_2(kChainX, kChainY, -10, 0, 2, -1, n, kChainColumns);
    fw::Row_Flag_Clr();
    if (framedStrands()) {
        pm::Control* frame = ctl(params().strandFrame);
        const float top = fw::Row_Y(1) - 1;
        if (frame) frame->move(kChainX - 8, top, 6, fw::Row_Y(n) - top + 5);
        for (int k = 1; k <= n && k <= kStrandButtons; ++k)
            if (pm::Control* o = ctl(params().strandButtons, k)) {
                o->move(1, fw::Row_Y(k) - top);
                o->setVisible(chains[static_cast<std::size_t>(k - 1)].enough);
            }
        if (frame) frame->setVisible(true);
        return;
    }
    for (int k = 1; k <= n && k <= kStrandButtons; ++k)
        if (pm::Control* o = ctl(params().strandButtons, k)) {
            o->move(kChainX - 6, fw::Row_Y(k));
            o->setVisible(chains[static_cast<std::size_t>(k - 1)].enough);
        }
}

std::vector<ChainRow> chainList(float torque, float Doo) {
    std::vector<ChainRow> out;
    for (const chain_drives::ChainCandidate& c : chain_drives::chainCandidates(kChainLoadFactor, torque, Doo))
        out.push_back({.strands = c.strands,
                       .No = static_cast<int>(c.No),
                       .teeth = static_cast<int>(c.z),
                       .pitch = c.P,
                       .Dp = c.Dp,
                       .tension = c.Fa,
                       .torque = c.allowableTorque,
                       .safety = c.safety,
                       .Doo = c.Doo,
                       .factor = c.factor,
                       .enough = c.sufficient});
    return out;
}

// ---- the bearing stage ----

std::string trimmed(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

SupportBearing fromPairTable(int k, float life) {
    return {.designation = trimmed(fw::O_Txt(0, k)),
            .No = fw::O_(1, k),
            .d = fw::O_(2, k),
            .D = fw::O_(3, k),
            .T = fw::O_(4, k),
            .B = fw::O_(5, k),
            .C = fw::O_(6, k),
            .Lh = life};
}

// The pair found, right of the chain list: each bearing with its life,
// then its size; the load, speed and life searched for.
void writeBearingLines() {
    const ScrewRow* screw = adoptedScrew();
    if (!screw || !st().bearingsFound) return;
    fw::TextCursor at{kBearingX, kBearingY - 5};
    fw::Moji_Down(at, 1, 1.25f, -11, "円すいころ軸受 背面組合せ");
    for (const SupportBearing* b : {&st().bearing1, &st().bearing2}) {
        const char* which = b == &st().bearing1 ? "1 : " : "2 : ";
        fw::Moji_Down(at, 0, 1.25f, 10, which + b->designation + "  Lh = " + tapered::lifeText(b->Lh) + " h");
        fw::Moji_Down(
            at, 0, 0.25f, 10,
            "    d" + fw::NumTextSigned(b->d) + "  D" + fw::NumTextSigned(b->D) + "  T" + fw::NumTextSigned(b->T));
    }
    fw::Moji_Down(at, 0, 1.25f, 10,
                  "Fa =" + fw::NumTextSigned(st().duty.load) + " kgf  n =" + fw::NumTextSigned(screw->n) + " rpm");
    fw::Moji_Down(at, 0, 0.25f, 10, "Lh_req =" + fw::NumTextSigned(st().screws.Lh_req) + " h");
}

// The main page as far as the stages go: the screw table (the adopted row
// in colour), then the chains, then the bearings, with the mark of the
// last stage.
void drawMainPage() {
    form().cls();
    Print_R(true);
    if (!adoptedScrew()) {
        if (params().markWithList) pageMark("1/3");
        return;
    }
    fw::Moji_XY(1, params().chainTitle.x, params().chainTitle.y, -11, "ﾁｪｰﾝ と ｽﾌﾟﾛｹｯﾄ");
    fw::Moji_XY(0, params().chainFactor.x, params().chainFactor.y, 10,
                "負荷係数 = " + fw::NumTextSigned(kChainLoadFactor) + " で 計算");
    printChains();
    if (!st().bearingsFound) {
        pageMark("1/3");
        return;
    }
    writeBearingLines();
    pageMark("2/3");
}

}  // namespace

void dropAdoption() {
    st().adopted = 0;
    st().hubLength = 0;
    st().chains.clear();
    st().strandChoice = 0;
    st().bearingsFound = false;
    st().bearing1 = {};
    st().bearing2 = {};
    show("cmdBea", false);
    show(names::cmdDraw, false);
    showStrandButtons(false);
    showTimeBar(true);
}

void Print_R(bool adoptButtons) {
    const int rows = listedRows();
    fw::Ri_MAX = static_cast<int16_t>(rows);
    if (rows == 0) {
        svc::services().msgBox("ﾌﾟﾘﾝﾄする結果がありません\r\rRi_MAX = 0 And R_(0, 0) = 0", svc::kOkOnly,
                               "Private Sub Print_R");
        return;
    }
    for (int i = 1; i <= rows; ++i) {
        screwPrintRow(i, st().screws.rows[static_cast<std::size_t>(i - 1)]);
        if (i % 5 == 1 && i > 1) fw::Row_Space(i) = .5f;
    }
    const float left = screwHeader(rows);
    if (st().adopted >= 1 && st().adopted <= rows) fw::Row_Color(st().adopted) = 1;
    fw::PrintJL_2(left, kTableY, -listingFontSize, 0, 2, -1, rows, kColumns);
    screwTitles();
    fw::Row_Flag_Clr();
    if (!adoptButtons) return;
    if (pm::Control* use = ctl(names::lblUse)) {
        use->move(left - 8, kTableY + 5);
        use->setVisible(true);
    }
    for (int k = 1; k <= rows; ++k)
        if (pm::Control* o = ctl(names::optUse, k)) {
            o->move(left - 5, fw::Row_Y(k));
            o->setVisible(true);
        }
}

void optUse_Click(int i) {
    if (i < 1 || i > listedRows()) return;
    focusEsc();
    dropAdoption();
    if (pm::Control* ref = ctl(names::fraRef)) ref->setVisible(false);
    st().adopted = i;
    const ScrewRow& screw = *adoptedScrew();
    st().hubLength = fw::Pround(screw.Do * 0.8f, 0);
    st().chains = chainList(screw.torque, state().layout.Doo);
    drawMainPage();
    Sousa("optUse");
}

void strand_Click(int k) {
    if (k < 1 || k > static_cast<int>(st().chains.size()) || !st().chains[static_cast<std::size_t>(k - 1)].enough)
        return;
    st().strandChoice = k;
    show("cmdBea", true);
    show(names::cmdDraw, false);
    Sousa(params().strandKey);
}

void cmdBea_Click() {
    const ScrewRow* screw = adoptedScrew();
    if (!screw || !chosenChain()) return;
    focusEsc();
    const Layout& l = state().layout;
    // Only the pair found is wanted: no step is shown, no table printed.
    tapered::Disp_Time = 0;
    tapered::Lh_Print = 0;
    tapered::Lh_Print_End = 0;
    tapered::c_BeaT2(tapered::kDifferentTypes, tapered::kBackToBack, l.U12, l.Fr, l.Xf, st().duty.load, l.preload,
                     kLeastBore1, kLeastBore2, screw->n, st().screws.Lh_req);
    if (tapered::BeaT_NG == -1) {
        svc::services().msgBox("所要寿命 Lh_req =" + fw::NumTextSigned(st().screws.Lh_req) +
                                   " h を 満たす 円すいころ軸受 の 組合せ が ありません",
                               svc::kOkOnly, "Sub cmdBea_Click");
        return;
    }
    st().bearing1 = fromPairTable(1, tapered::BeaT_Lh_1);
    st().bearing2 = fromPairTable(2, tapered::BeaT_Lh_2);
    st().bearingsFound = !st().bearing1.designation.empty() && !st().bearing2.designation.empty();
    if (!st().bearingsFound) return;
    show("cmdBea", false);
    showTimeBar(false);
    showStrandButtons(false);
    drawMainPage();
    showStrandButtons(false);
    show(names::cmdDraw, true);
    Sousa("Bearing");
}

void cmdDraw_Click() {
    if (!adoptedScrew() || !chosenChain() || !st().bearingsFound) return;
    drawActuator();
}

}  // namespace platform_screw_window::detail

namespace platform_screw_window {

using namespace detail;

void Calc() {
    fw::PubObj = state().form;
    if (state().Kf == 0) {
        Inp_Chk_Next();
        return;
    }
    // A box changed but not confirmed with Enter: its message, the page as
    // it stands.
    for (int i = 1; i <= kRows; ++i) {
        const float v = rowValue(i);
        if (!refused(i, v)) continue;
        if (pm::Control* b = ctl(fw::names::txtInp, i)) form().setFocus(*b);
        fw::refuseAsTyped(i, v);
        return;
    }
    focusEsc();
    fw::Cls_Clr(form());
    dropAdoption();
    show(fw::names::cmdPause, true);
    show(fw::names::lblPause, true);
    Stages& s = state().stages;
    s.duty = {rowValue(1), rowValue(2), rowValue(3), state().Kf, strokeTime()};
    state().layout = {rowValue(4), rowValue(5), rowValue(6), rowValue(7), rowValue(8)};
    s.screws = screwPass(s.duty);
    showStrokeTime();
    show(fw::names::cmdPause, false);
    show(fw::names::lblPause, false);
    if (s.screws.rows.empty()) {
        fw::Ri_MAX = 0;
        const float most = largestCoa();
        if (s.screws.W > most) {
            fw::Msg_2("Coa_max", most, "負荷 (kN)", s.screws.W, "Sub Calc");
            return;
        }
        fw::Msg_2("所要往復回数", s.duty.N, "往復回数 max", mostReciprocations(s.duty), "Sub Calc");
        return;
    }
    drawMainPage();
    Sousa("End");
    ++fw::nCALC;
}

}  // namespace platform_screw_window
