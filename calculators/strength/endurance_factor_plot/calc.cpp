/*
 * Computes the life factor at seven required lives, lists lives and factors in the window's labels
 * and plots them on log-log axes. A menu entry comes in through menu; the sample entries first
 * call Inp_Clear, which zeroes the shared fw state and lays out the labels. Calc then clears the
 * last result, fills the table fw::E_ and the labels together, and draws the graph from that
 * table. Sousa changes the guidance lines at the end of each step.
 */
#include <cmath>
#include <string>

#include "endurance_factor_plot.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/window_commands.h"
#include "graphs/curves.h"
#include "graphs/loglog_axes.h"
#include "omega_method/omega.h"

namespace endurance_factor_plot {
namespace {

namespace names = fw::names;

// The value list: lives in the first column, factors in the second.
constexpr double kValueColumns[] = {170, 185, 200};
// Point i has its life in label i and its factor in label i + 30, so point 7 uses labels 7 and 37.
// Label 0 is the heading.
constexpr int kFactorColumn = 30;

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// Calc calls this before it hides the calculate button, so the focus does not stay on a control
// that disappears.
void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void setLabel(int i, const std::string& text) {
    if (pm::Control* l = Form1.find(names::lblOOF, i)) l->setText(text);
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "Start", .focusToEsc = true},
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
                {.key = "optUse", .focusToEsc = true, .lines = fw::fixedLines({"文字訂正"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The read-me page this test program has no text for yet.
void placeholderPage() {
    fw::Read_Me_Tmpl({.x = 16, .y = 8, .heading = "*** の プログラムです。", .examples = {"(ex) AAAAA。"}});
}

}  // namespace

// The power is taken in double and then narrowed; 10^2 to 10^8 are all exact in a float.
float lifeOf(int i) { return static_cast<float>(std::pow(10.0, i + 1)); }

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Result_Clear() {
    fw::PageReset reset = fw::kClsClr;
    // 2 * 30 + 1 = 61, well past label 37, the last one Calc fills.
    reset.sideListLast = 2 * kFactorColumn + 1;
    fw::resetPage(&Form1, reset);
}

void Inp_Clear() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ei_MAX = 0;
    fw::Ri_MAX = 0;
    fw::I_Use = 0;
    Result_Clear();
    fw::layOutLabelGrid(Form1, {.columnLefts = kValueColumns, .lastLabel = 90});
}

void Calc() {
    fw::PubObj = &Form1;
    focusEsc();
    Result_Clear();
    show(names::cmdCalc, false);
    setLabel(0, "所要寿命  寿命係数");
    for (int i = 1; i <= kPoints; ++i) {
        const float life = lifeOf(i);
        const float ef = omega_method::lifeFactor(life);
        // Rewritten on each pass, so after the loop it holds the number of points, 7. The graph
        // call below needs the finished table, as it takes its factor range from rows 1 and 7.
        fw::E_(0, 0) = static_cast<float>(i);
        fw::E_(i, 1) = life;
        fw::E_(i, 2) = ef;
        setLabel(i, fw::NumText(life));
        setLabel(i + kFactorColumn, fw::NumText(ef));
    }
    // The lives run to 10^8: the axis is allowed that decade, so the last
    // point lies inside the frame.
    graphs::Grid_LL(10, 170, 0, 170, 100, lifeOf(kPoints), fw::E_(1, 2), fw::E_(kPoints, 2), "所要寿命 (回)",
                    "ｵﾒｶﾞ法 座屈計算 の 寿命係数", lifeOf(kPoints));
    graphs::Grid_LL_Line_E(1.9002f);
    fw::Moji_XY(0, 100, 12, 10, "Ef (寿命係数) = 0.815 * Life ^ 0.046");
    Sousa("End");
    // Counts calculations since the last Inp_Clear, so repeating a sample leaves it at 1.
    ++fw::nCALC;
}

namespace {

void sample() {
    Inp_Clear();
    Calc();
}

// The start, plotted when the user clicks 計算.
void sampleToCalculate() {
    Inp_Clear();
    show(names::cmdCalc, true);
    Sousa("End_Inp");
}

}  // namespace

// Entries count from 1 in the order of the commands, which must match the captions in form1.cpp: 1
// re-enters, 2 calculates at once, 3 waits for the button.
void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Inp_Clear, sample, sampleToCalculate, placeholderPage, placeholderPage,
                                               fw::Printer_Print, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace endurance_factor_plot
