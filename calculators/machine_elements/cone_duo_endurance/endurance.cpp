/*
 * Drives the calculation page for a pair of tapered roller bearings, from the user's choices to
 * the drawn result. Option clicks, accepted rows and scroll bar moves all end in Chk_Next, which
 * asks for what is still open, recalculates if fw::nCALC is nonzero, or else offers the button.
 * Calc splits the radial load, passes it with the other rows to tapered::Lh_BeaT and draws the
 * pair. Haiti, No_1 and No_2 carry the choices between these calls, and Haiti must be nonzero
 * before Calc does any work.
 */
#include <string>

#include "bearing_reference/life_tables.h"
#include "bearings/tapered_roller_catalog.h"
#include "cone_duo_endurance.h"
#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "rows.h"
#include "tapered/formula_sheet.h"
#include "tapered/pair_life.h"
#include "tapered_bearings/bearing_drawing.h"
#include "tapered_pair_windows/pair_figure.h"

namespace cone_duo_endurance {
namespace {

namespace names = fw::names;
using bearings::BeaT_;
using bearings::BeaTm_;

// The pair drawn at scale 1/2 with a fixed gap of 60 between the bearings,
// its axis at the model point (260, 80), page (130, 144).
constexpr float kScale = 2, kGap = 60, kAxisX = 260, kAxisY = 80;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// The sketch stands 5 mm higher than in the search windows, its xF
// dimension above the table's top rule; its two lines move up with it, clear
// of the sketch's xFr=0 leader.
void heading() { tapered_pair::drawPairHeading(Haiti, 135, 6, 21); }

// Keeps bar, stored number and label in step. The number is stored even when the controls are not
// found; a k other than 1 goes to No_2.
void setBar(int k, int no) {
    if (pm::Control* bar = Form1.find("vscNo", k)) bar->setValue(no);
    (k == 1 ? No_1 : No_2) = static_cast<int16_t>(no);
    if (pm::Control* label = Form1.find("lblNo", k)) label->setText("No." + fw::NumText(no));
}

// Guide labels 3 and 4 where Form_Ini puts them, or (for "End") beside the
// scroll bars' hint.
void placeGuides(bool end) {
    if (pm::Control* l3 = Form1.find(names::lblSousa, 3)) l3->move(end ? 124 : 88, 1);
    if (pm::Control* l4 = Form1.find(names::lblSousa, 4)) {
        l4->move(end ? 124 : 126, end ? 5 : 6);
        l4->setForeColor(end ? fw::Color_N(2) : fw::Color_N(9));
    }
}

// The overall length is the gap plus both widths, so with T1 = 20 and T2 = 25 the axis runs from
// 260 to 365. For Haiti 1 the bearings are placed from the two outer ends, otherwise from the two
// edges of the gap (280 and 340 here), each with its angle reversed.
void drawPair() {
    const float T1 = BeaT_(No_1, 4), T2 = BeaT_(No_2, 4);
    drawing::Ko = kScale;
    drawing::Gi(1.0991f, kAxisX, kAxisY, kAxisX + kGap + T1 + T2, kAxisY);
    if (Haiti == 1) {
        tapered::g_Bea_T(0.9001f, kAxisX, kAxisY, 0, BeaTm_(No_1, 1));
        tapered::g_Bea_T(0.9001f, kAxisX + kGap + T1 + T2, kAxisY, 180, BeaTm_(No_2, 1));
    } else {
        tapered::g_Bea_T(0.0001f, kAxisX + T1, kAxisY, 180, BeaTm_(No_1, 1));
        tapered::g_Bea_T(0.0001f, kAxisX + T1 + kGap, kAxisY, 0, BeaTm_(No_2, 1));
    }
}

void fillDefaults() {
    Re_Input();
    tapered_pair::fillPairDefaults(Form1, kRows);
}

}  // namespace

// Fr1 is what remains after the rounded Fr2: Fr = 1000, xFr = 30, U12 = 90 give Fr2 = 333 and Fr1
// = 667. A zero spacing puts the whole load on the left bearing, and xFr beyond U12 makes Fr1
// negative.
RadialLoads radialLoads(float Fr, float xFr, float U12) {
    const float Fr2 = U12 != 0 ? fw::Pround_Sig(Fr * xFr / U12, 3) : 0.0f;
    return {fw::Pround_Sig(Fr - Fr2, 3), Fr2};
}

void Re_Input() {
    // With nCALC at 0, Chk_Next stops at the button instead of calculating at once.
    fw::nCALC = 0;
    tapered_pair::clearPairPage(Form1);
    Haiti = 0;
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* o = Form1.find("optHaiti", i)) o->setValue(0);
    show(names::lblRem, false);
    setBar(1, 1);
    setBar(2, 1);
    heading();
    Sousa("Start");
}

void optHaiti_Click(int i) {
    // Set before heading(), which draws the sketch for the current Haiti.
    Haiti = static_cast<int16_t>(i);
    tapered_pair::clearPairPage(Form1);
    heading();
    Chk_Next();
}

void inputRowEnter(int i) {
    if (tapered_pair::enterPairRow(Form1, kRows, i)) Chk_Next();
}

void Chk_Next() {
    if (Haiti == 0) {
        Sousa("Start");
        return;
    }
    // The first empty row takes the focus, and nothing is calculated until all are filled.
    if (fw::focusFirstEmptyRow(Form1, static_cast<int>(kRows.size()))) return;
    if (fw::nCALC != 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void vscNo_Change(int k) {
    const pm::Control* bar = Form1.find("vscNo", k);
    if (!bar) return;
    setBar(k, bar->value());
    fw::PubObj = &Form1;
    fw::Print_nCALC(0);
    Chk_Next();
}

void Calc() {
    fw::PubObj = &Form1;
    if (Haiti == 0) {
        Sousa("Start");
        return;
    }
    // Returns before the page is cleared, so a rejected row leaves the previous result standing.
    if (!tapered_pair::pairRowsAcceptable(Form1, kRows)) return;
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    show(names::cmdCalc, false);
    tapered_pair::clearPairPage(Form1);
    auto row = [](int i) { return tapered_pair::pairRowValue(Form1, kRows, i); };
    const float U12 = row(1), Fr = row(2), xFr = row(3), Fa = row(4), preload = row(5), n = row(6);
    const RadialLoads loads = radialLoads(Fr, xFr, U12);
    // Raised for this one call only and put back to 0 right after it.
    tapered::Lh_Print = -1;
    tapered::Lh_BeaT(Haiti, loads.Fr1, loads.Fr2, Fa, preload, n, No_1, No_2);
    tapered::Lh_Print = 0;
    heading();
    // Menu_No keeps the last menu choice, so recalculations by scroll bar after choice 2 also
    // leave lblRem unshown.
    if (tapered::Menu_No != 2) show(names::lblRem, true);
    drawPair();
    Sousa("End");
}

void Sousa(const std::string& key) {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.defaults = fw::DefaultText::Signed}),
                {.key = "Start",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("軸受 配置") + " を 指定して下さい", "",
                                          "ﾏｳｽの矢印を " + std::string("軸受 配置") +
                                              " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
                fw::toCalculateGuide(),
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string(fw::kToMenuLine), "", "登録No. 変更 の▲▼ を ｸﾘｯｸしてみて下さい",
                                          "軸受の No. が 変わります"})},
                fw::toMenuGuide("End_1"),
                fw::toMenuGuide("End_2"),
            },
        .title = "Private Sub Sousa",
    };
    // Runs for every key, so any step other than "End" itself, "End_Inp" included, moves the
    // labels back.
    placeGuides(key == "End");
    fw::showGuide(kTable, key);
}

namespace {

void reInput() {
    Re_Input();
    // Re_Input leaves the rows filled, so they are emptied here. The focus comes last because the
    // "Start" guide asks for it on txtEsc.
    tapered_pair::emptyPairRows(Form1, kRows);
    if (pm::Control* first = Form1.find(names::txtInp, 1)) Form1.setFocus(*first);
}

// The defaults on mounting 2, calculated at once.
void sample() {
    // Must come first: it resets Haiti to 0 and both bars to 1, while Calc stops at a Haiti of 0.
    fillDefaults();
    if (pm::Control* o = Form1.find("optHaiti", 2)) o->setValue(1);
    setBar(1, 26);
    setBar(2, 17);
    tapered_pair::clearPairPage(Form1);
    Calc();
}

// The defaults, calculated when the user clicks 計算.
void sampleToCalculate() {
    fillDefaults();
    show(names::cmdCalc, true);
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
    Sousa("End_Inp");
}

}  // namespace

void menu(int n) {
    static const fw::MenuBar kBar{
        .commands = {reInput, sample, sampleToCalculate, tapered::Siki_Bea_T, bearing_reference::Life_Bearing_Table,
                     fw::Printer_Print, fw::endProgram},
        .hidesReference = true};
    // Stored before the command runs, since Calc reads it when started from the menu.
    tapered::Menu_No = static_cast<int16_t>(n);
    fw::runMenu(Form1, kBar, n);
}

}  // namespace cone_duo_endurance
