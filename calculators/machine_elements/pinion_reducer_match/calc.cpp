/*
 * Calculates the gear pair with its reducers from the window's inputs and prints the results on
 * Form1. Calc checks the inputs, clears the previous result, obtains a GearPair and prints the
 * module table, the side listing and the pinion table, stopping early when no module or no pinion
 * fits. It leaves lastInputs and lastPair behind for optUse_Click, which prints the pinion table
 * again with the chosen row marked, and for the drawing. Tables are staged in fw's shared arrays,
 * and captions read Row_Y and Col_X, so the captions must follow the print.
 */
#include <string>

#include "fw/column_fit.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/input_row_guide.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/pen.h"
#include "fw/print_columns.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "gears/helical_gear_catalog.h"
#include "pinion_reducer_match.h"
#include "svc/services.h"

namespace pinion_reducer_match {

namespace {

namespace names = fw::names;

constexpr float kModuleX = 10, kModuleY = 43;
constexpr float kPinionX = 10, kPinionY = 89;
constexpr float kYellow = .997f, kCyan = .899f;
constexpr const char* kBlank4 = "    ";

// Index -1 stands for a control that is not part of an indexed group.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}

void setLabel(int i, const std::string& text) {
    if (pm::Control* l = Form1.find(names::lblOOF, i)) l->setText(text);
}

void legend() {
    const char* const lines[] = {"Dp ﾋﾟｯﾁ円径    Do 外径    ", "Db ﾎﾞｽ径       Ds 軸穴径  ",
                                 "FS ｽﾗｽﾄ荷重    Ns 回転速度", "Ds min = 焼入前品穴径 を 採用",
                                 "Ds max = 0.67 * ﾎﾞｽ径 の 計算値"};
    for (int k = 0; k < 5; ++k) fw::Moji_XY(0, 140, 50.0f + 5 * k, 10, lines[k]);
}

// Headings for columns 0 to 12, three heading lines each. Their order must match the values array
// in printModuleTable, where values[j - 1] goes to column j.
void moduleColumns() {
    const fw::PrintColumn cols[] = {
        {{"ﾓｼﾞｭｰﾙ", kBlank4, kBlank4}, -1, 7, kYellow},
        {{"歯数  ", kBlank4, kBlank4}, 4, 5, kYellow},
        {{" Dp   ", kBlank4, " mm  "}, 4, 5},
        {{" Do   ", kBlank4, " mm  "}, 4, 5},
        {{" Db   ", kBlank4, " mm  "}, 4, 5},
        {{"Ds    ", "標準", "mm   "}, 4, 5},
        {{"Ds    ", "min ", "mm   "}, 4, 5},
        {{"Ds    ", "max ", "mm   "}, 4, 5},
        {{"歯幅  ", kBlank4, "mm   "}, 4, 5},
        {{"ﾎﾞｽ   ", "幅  ", "mm   "}, 4, 5},
        {{"許容  ", "ﾄﾙｸ ", "kgf*m"}, 4, 8, kCyan},
        {{" FS   ", kBlank4, " kgf "}, 4, 9},  // a thrust in E notation too
        {{" i    ", "max ", kBlank4}, 4, 4},
    };
    for (int j = 0; j <= 12; ++j) fw::setPrintColumn(j, cols[j]);
}

// The empty first entry makes the array index equal the column number; column 0 is not set here.
// The order must match the values in fillPinionRows.
void pinionColumns() {
    const fw::PrintColumn cols[] = {
        {},
        {{"歯数       ", kBlank4, kBlank4}, 4, 5, kYellow},
        {{" Dp        ", kBlank4, " mm  "}, 4, 7},
        {{" Do        ", kBlank4, " mm  "}, 4, 7},
        {{"Db         ", kBlank4, "mm   "}, 4, 5},
        {{"Ds         ", "標準", "mm   "}, 4, 5},
        {{"Ds         ", "min ", "mm   "}, 4, 4},
        {{"Ds         ", "max ", "mm   "}, 4, 4},
        {{"所要        ", "ﾄﾙｸ", "kgf*m"}, 4, 7},
        {{"許容        ", "ﾄﾙｸ", "kgf*m"}, 4, 7, kCyan},
        {{"歯数       ", "減速", "比 　"}, 4, 6},
        {{" C～C      ", kBlank4, " mm  "}, 4, 8},
        {{"減速機 呼び", kBlank4, kBlank4}, -1, 15},
        {{"減速       ", "比  ", kBlank4}, 4, 5},
        {{"ﾓｰﾀ        ", "容量", " kw  "}, 4, 6},
        {{"軸径       ", kBlank4, " mm  "}, 4, 5},
        {{"Ns         ", kBlank4, "rpm  "}, 4, 5, kCyan},
        {{" 修正      ", " Ns ", "rpm  "}, 4, 6, kCyan},
    };
    for (int j = 1; j <= 17; ++j) fw::setPrintColumn(j, cols[j]);
}

void printModuleTable(const GearPair& pair) {
    for (int K = 1; K <= kModules; ++K) {
        const ModuleRow& row = pair.modules[K];
        const StockGear& g = row.gear;
        fw::O_Txt(K, 0) = gears::NHG_Label(0, K);
        const float values[] = {g.Z,     g.Dp, g.Do, g.Db,    g.Ds,    g.DsMin,
                                g.DsMax, g.b,  g.w,  row.T2a, row.FS2, static_cast<float>(g.row)};
        for (int j = 1; j <= 12; ++j) fw::O_(K, j) = values[j - 1];
        // The adopted module takes colour 3 even before the torque shortage is looked at; a short
        // one takes 1, the rest 0. These are the colours of the two captions printed below. With
        // pair.K = 0 no row counts as adopted, since rows start at 1.
        fw::Row_Color(K) = static_cast<int16_t>(K == pair.K ? 3 : row.shortOfTorque ? 1 : 0);
    }
    moduleColumns();
    for (int k = 1; k <= 3; ++k) fw::Head_Color(k) = 0;
    fw::PrintJL_2(kModuleX, kModuleY, -10, 0, 3, 1, kModules, -12);
    fw::Moji_XY(-3, 10, 41, 10, "負荷側 ギヤ");
    fw::Moji_XY(1, 40, 41, 10, "赤字 は 許容トルクが不足");
    fw::Moji_XY(3, 92, 41, 10, "青字 は 採用するﾓｼﾞｭｰﾙ");
    // Column numbers go under the last row, at the positions the table has just been printed with.
    const float y = fw::Row_Y(kModules) + 6;
    for (int j = 0; j <= 12; ++j) fw::Moji_XY(0, fw::Col_X(j) + 2, y, 8, fw::NumText(j));
}

// Stages the rows without printing them. Column 12 carries the reducer's name as text; the 0 in
// its place in the list only keeps the later values in their own columns.
void fillPinionRows(const GearPair& pair) {
    for (int r = 1; r <= static_cast<int>(pair.pinions.size()); ++r) {
        const PinionRow& p = pair.pinions[static_cast<std::size_t>(r - 1)];
        const StockGear& g = p.gear;
        const float values[] = {g.Z,
                                g.Dp,
                                g.Do,
                                g.Db,
                                g.Ds,
                                g.DsMin,
                                g.DsMax,
                                p.T1,
                                p.T1a,
                                p.u,
                                p.C,
                                0,
                                p.reducer.RED_Retio,
                                p.reducer.RED_PM,
                                p.reducer.Red_Ds,
                                p.reducer.RED_Ns,
                                p.correctedNs};
        for (int j = 1; j <= 17; ++j) fw::O_(r, j) = values[j - 1];
        fw::O_Txt(r, 12) = p.reducer.RED_Name;
    }
}

// The pinion table; the adopted row (when given) printed again in red over it.
void printPinionTable(int n, int redRow) {
    // The rows must already be staged by fillPinionRows, because the column widths are fitted to
    // their contents.
    pinionColumns();
    // The reducer names run to 15 characters and more, a small torque
    // reaches E notation: columns as wide as what they hold (the last one
    // preset narrow), the table smaller where it would cross the frame line.
    const float size = fw::fitTable(1, 17, n, 3, kPinionX, -10);
    for (int k = 1; k <= 3; ++k) fw::Head_Color(k) = 0;
    // True for rows 6, 11, 16 and so on, which divides the table into groups of five. Without r >
    // 1 the first row would match too, as 0 % 5 is 0.
    fw::setRowRules(1, n, [](int r) { return r > 1 && (r - 1) % 5 == 0; });
    // Row numbers start at 1, so 0 means that no row is marked.
    if (redRow > 0) fw::Row_Color(redRow) = 1;
    fw::PrintJL_2(kPinionX, kPinionY, size, 0, 3, -1, n, 17);
}

// Captions hang on Col_X because the fitted widths change with the contents; fixed positions would
// drift off their columns. With no rows the column numbers fall back to y = 89 + 12 + 7 = 108.
void pinionTexts(const GearPair& pair, int n) {
    fw::Moji_XY(-3, 10, 82, 10, "正面 ﾓｼﾞｭｰﾙ = " + fw::NumTextSigned(pair.m));
    fw::Moji_XY(-3, fw::Col_X(3) + 5, 87, 10, "駆動側 ギヤ");
    fw::Moji_XY(-3, fw::Col_X(16) + 4, 82, 10, "負荷軸");
    fw::Moji_XY(3, fw::Col_X(16) + 4, 87, 10, "修正値");
    fw::Moji_XY(3, fw::Col_X(11) + 7, 87, 10, "ﾌﾞﾚｰｷﾓｰﾀ付き ｻｲｸﾛｲﾄﾞ減速機");
    const float y = (n > 0 ? fw::Row_Y(n) : kPinionY + 12) + 7;
    for (int j = 1; j <= 17; ++j) fw::Moji_XY(0, fw::Col_X(j) + 2, y, 8, fw::NumText(j));
    fw::LineX(.333f, fw::Col_X(1), 84, fw::Col_X(18));
    // Verticals at the limits of the column groups. Col_X(18) serves as the right edge of column
    // 17.
    for (int j : {0, 9, 11, 16, 18}) fw::LineY(.333f, fw::Col_X(j), 89, 84);
}

// Side listing: every pinion up to Z2 with its torque, speed and the
// reducer's shaft; one the table leaves out is marked.
void sideListing(const GearPair& pair) {
    setLabel(0, " Z_1  Tor_1   Ns_1   Red_Ds");
    fw::Moji_XY(1, 206, fw::kLabelGridTop - 2, 10, "  Hz = " + fw::NumTextSigned(lastInputs.Hz));
    for (const SideLine& s : pair.side) {
        const int i = s.row;
        setLabel(i, fw::NumTextSigned(s.Z1));
        setLabel(i + 30, fw::NumTextSigned(s.T1));
        setLabel(i + 60, fw::NumTextSigned(fw::Pround_Sig(s.N1, 4)));
        switch (s.fate) {
            case PinionFate::NoReducer: setLabel(i + 90, " 減速機なし"); break;
            case PinionFate::TooFast: setLabel(i + 90, " >3000rpm"); break;
            default: setLabel(i + 90, fw::NumTextSigned(s.Red_Ds)); break;
        }
    }
}

// Lines up each option button with its printed row, so the table must be printed first. The limit
// of 50 is the number of buttons the design creates; rows beyond that get none.
void showAdoptButtons(int n) {
    show(names::lblUse, n > 0);
    for (int r = 1; r <= n && r <= 50; ++r)
        if (pm::Control* o = Form1.find(names::optUse, r)) {
            o->setTop(fw::Row_Y(r));
            o->setVisible(true);
        }
}

// An empty text means no fault. Otherwise the message is shown and the caller has to return.
bool stopOn(const std::string& fault) {
    if (fault.empty()) return false;
    svc::services().msgBox(fault, svc::kOkOnly, "Private Sub Calc_1");
    return true;
}

}  // namespace

void Calc() {
    gears::Gear_Data_Set();
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    // Hz and kF come from win, where kF_Set has put them; the four numbers are read from their
    // boxes. The box numbers follow the row order of the input table.
    const GearPairInputs in{.Hz = win.Hz,
                            .kF = win.kF,
                            .T = inputValue(1),
                            .Ns = inputValue(2),
                            .DoMax = inputValue(3),
                            .shaftD = inputValue(4)};
    // Values beyond the calculation's limits (confirmed with OK) stop it
    // before anything of the page goes.
    if (stopOn(inputFault(in))) return;
    fw::Debug_On = -1;
    // Once this is above zero, kF_Set calculates straight away after a changed input instead of
    // offering the button. It counts even when no module or pinion is found.
    ++fw::nCALC;
    // A new table: the adoption of the previous one goes.
    win.adopted = 0;
    // Emptied before the new calculation, so that after an early return below no old pinion rows
    // are left to adopt or draw.
    lastPair = {};
    fw::resetPage(&Form1, fw::kUseClr);
    fw::PubObj = &Form1;
    Form1.cls();
    show("cmdDraw", false);
    show(names::cmdCalc, false);
    // Clears the heading label 0 and all 150 list labels, since a shorter list would otherwise
    // leave old lines standing.
    for (int i = 0; i <= 150; ++i) setLabel(i, "");
    legend();
    if (pm::Control* l = Form1.find("lblTor_2_e")) {
        // For example, kF = 1.25 and a load torque of 8 show 10 kgf*m.
        l->setText("所要ﾄﾙｸ = 負荷係数×負荷ﾄﾙｸ = " + fw::trimSpaces(fw::NumText(fw::CSng(in.kF * in.T))) + " (kgf*m)");
        l->setVisible(true);
    }

    // Stored only after the check has passed, and before sideListing, which prints Hz from it.
    lastInputs = in;
    GearPair pair = calculateGearPair(in);
    printModuleTable(pair);
    // K = 0 means that no module carries the required torque. The module table is already printed,
    // so the user can see the shortfalls; focus goes to the outside diameter box, the value the
    // message asks to enlarge, and lastPair stays empty.
    if (pair.K == 0) {
        svc::services().msgBox("m = 3.0 で 外径 = " + fw::NumTextSigned(pair.modules[kModules].gear.Do) +
                                   " では 所要ﾄﾙｸ を満足しない\r\r\r\r負荷側 外径 max を大きくして下さい\r\r"
                                   "外径 max は 246 (mm) です",
                               svc::kOkOnly, "Private Sub Calc");
        if (pm::Control* b = Form1.find(names::txtInp, 3)) Form1.setFocus(*b);
        return;
    }
    sideListing(pair);
    // The count is taken before pair is moved from; after the move only lastPair may be used.
    const int n = static_cast<int>(pair.pinions.size());
    lastPair = std::move(pair);
    // The module and its results stay in lastPair, but with no pinions optUse_Click and Sakuzu
    // both return at once.
    if (n == 0) {
        svc::services().msgBox(
            "正面 ﾓｼﾞｭｰﾙ = " + fw::NumTextSigned(lastPair.m) + " の 駆動側 ギヤ に 減速機の軸が入る 穴径 のものが ない",
            svc::kOkOnly, "Private Sub Calc");
        return;
    }
    fillPinionRows(lastPair);
    printPinionTable(n, 0);
    pinionTexts(lastPair, n);
    showAdoptButtons(n);
    ++fw::nCALC;
    Sousa("End_2");
}

// r is the index of the clicked button and equals the table row. Numbers outside the current
// result are ignored.
void optUse_Click(int r) {
    const int n = static_cast<int>(lastPair.pinions.size());
    if (r < 1 || r > n) return;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    win.adopted = r;
    fw::PubObj = &Form1;
    // Staged again because the cell arrays are shared: the tables of the drawing overwrite the
    // same cells, so the pinion rows may be gone by now.
    fillPinionRows(lastPair);
    printPinionTable(n, r);
    // Drawing is offered only once a row is adopted, as Sakuzu returns without one.
    show("cmdDraw", true);
    Sousa("optUse");
}

}  // namespace pinion_reducer_match
