#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/arcs.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/rounding.h"
#include "fw/secondary_page.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "multibar_given_dims.h"
#include "multibar_linkage/study.h"
#include "multibar_windows/main_window.h"
#include "multibar_windows/shared.h"
#include "svc/services.h"

namespace multibar_given_dims {

int Draw_Mode = kOneStep;
int Positions_Drawn = 0;

namespace {

namespace names = fw::names;
namespace mw = multibar_windows;
using multibar::Point;

constexpr const char* kSteps[] = {"10", "20", "30", "60", "90", "180", "360"};
constexpr const char* kWaits[] = {"0.2", "0.5", "1", "2", "5", "10", "20"};
constexpr const char* kMissingL7 = "郵送された図面の L7 が不明のため、L7 = 97 で計算しています。";

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

void clearOption(const char* name, int k) {
    if (pm::Control* o = Form1.find(name, k)) o->setValue(0);
}

// A length of 0 or less, or a joint that falls on its own pivot.
void noLinkage() {
    svc::services().msgBox("この寸法では 機構 が 組めません (長さ 0 の 辺 があります)", svc::kOkOnly, "Multi_Given");
}

void line(float code, Point a, Point b) { drawing::Gi(code, a.x, a.y, b.x, b.y); }

// The note of the missing L7 at the page's foot.
constexpr float kNoteX = 10, kNoteY = 181.5f;
constexpr double kNoteSize = 10;
float noteTop() { return kNoteY - fw::Moji_H(kNoteSize); }

// The first two loops and the pivots A and B; the last loop is the
// study's figure.
void drawPosition(const multibar::GivenLinkage& g, const multibar::Position& pos, bool first) {
    const Point A = g.A, B = g.B(), C = g.C();
    mw::drawPivot(A);
    mw::drawPivot(B);
    line(1.9001f, A, pos.p1);
    line(1.9001f, B, pos.p2);
    line(1.9001f, B, pos.p3);
    line(1.9001f, C, pos.p4);
    line(1.0001f, pos.p1, pos.p2);
    line(1.0001f, pos.p3, pos.p4);
    if (first) {
        // The crank sweeps a disc round A: its label stands past the disc's
        // edge, where no position of the crank crosses it, below it to the
        // left, or above it where below it would reach the note at the
        // page's foot (a long crank).
        constexpr float kPastCrank = 3;
        const float reach = std::max(7.0f, std::fabs(g.cA1) / drawing::Ko + kPastCrank);
        constexpr double kShelfAndGap = 1.5;  // the shelf under the text and room below it
        const bool onNote =
            drawing::gLeaderTextBox(3, A.x, A.y, reach * drawing::Ko, "A").bottom + kShelfAndGap > noteTop();
        mw::label(A, onNote ? 2 : 3, reach, "A");
        mw::label(B, 340, 5, "B");
        mw::label(pos.p1, 4, 3, "(1)");
        mw::label(pos.p2, 1, 5, "(2)");
        mw::label(pos.p3, 2, 5, "(3)");
        mw::label(pos.p4, 200, 5, "(4)");
    }
    // Every position on one page: the last loop's labels go on after all of
    // them (Multi_Given), so no later position's line runs through them.
    mw::drawLastLoop(g.lastLoop(), pos, first, Draw_Mode == kOneStep);
    // Under the figure's area, where no position of the linkage crosses
    // it, and under the guide lines at the page's foot.
    fw::Moji_XY(0.0001f, kNoteX, kNoteY, kNoteSize, kMissingL7);
}

// One scale for the whole revolution: the pivots and every position's
// joints placed in the figure's area.
void placeLinkage(const multibar::GivenLinkage& g, const std::vector<float>& angles) {
    drawing::ModelExtent extent;
    for (const Point& p : {g.A, g.B(), g.C(), g.D()}) extent.add(p.x, p.y);
    multibar::RunReference probe;
    for (float t : angles) {
        const multibar::Position pos = multibar::Multi_Pos_A(g, t, t == multibar::kCrankStart, probe);
        if (pos.solved) mw::addPosition(extent, pos);
    }
    mw::placeFigure(extent, mw::kGivenFigureArea);
}

}  // namespace

void Sousa(const std::string& key) {
    static const fw::GuideTable table = mw::guideTable(Form1, true);
    fw::showGuide(table, key);
}

multibar::GivenLinkage linkageFromRows() {
    const auto v = [](int i) { return fw::rowValue(Form1, i); };
    multibar::GivenLinkage g;
    g.uAB = v(1), g.vAB = v(2), g.uBC = v(3), g.vBC = v(4), g.uCD = v(5), g.vCD = v(6);
    g.cA1 = v(7), g.cB2 = v(8), g.cB3 = v(9), g.cC4 = v(10), g.cC5 = v(11), g.cC8 = v(12), g.cD7 = v(13);
    g.c12 = v(14), g.c34 = v(15), g.c45 = v(16), g.c56 = v(17), g.c67 = v(18), g.c78 = v(19);
    g.a2B3 = v(20), g.cP5 = v(21), g.Ao5P_S = v(22);
    return g;
}

// Every row empty, rows 19 and 20 too: an empty Enter takes their
// defaults like any other row's.
void Reset_Given() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Use_Clr(Form1);
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = Form1.find(names::txtInp, i)) fw::setFittedText(*b, "");
        if (pm::Control* c = Form1.find(names::txmInp, i)) c->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = Form1.find(names::txtInp, 1)) Form1.setFocus(*first);
}

void inputRowEnter(int i) {
    mw::rowEnter(Form1, i, {.rows = kRows, .firstRows = mw::RowSign::Offset, .sousa = Sousa, .calc = Multi_Given});
}

void Multi_Given() {
    fw::PubObj = &Form1;
    focusEsc();
    if (mw::dimensionsMissing(Form1)) return;
    mw::show(Form1, names::cmdCalc, false);
    Sousa("Calc");
    ++fw::nCALC;
    const multibar::GivenLinkage g = linkageFromRows();
    multibar::RunReference ref;
    const multibar::Position start = multibar::Multi_Pos_A(g, multibar::kCrankStart, true, ref);
    if (!start.solved) {
        noLinkage();
        return;
    }
    fw::Cls_Use_Pub(Form1);
    const std::vector<float> angles = multibar::crankAngles(fw::boxValue(Form1, "txtStep"));
    placeLinkage(g, angles);
    float lo = start.AoC5, hi = start.AoC5;
    Positions_Drawn = 0;
    multibar::Position firstPos;
    for (float t : angles) {
        const bool first = t == multibar::kCrankStart;
        if (Draw_Mode == kOneStep) Form1.cls();
        const multibar::Position pos = multibar::Multi_Pos_A(g, t, first, ref);
        if (!pos.solved) {
            noLinkage();
            return;
        }
        lo = std::min(lo, pos.AoC5);
        hi = std::max(hi, pos.AoC5);
        drawPosition(g, pos, first);
        if (first) firstPos = pos;
        ++Positions_Drawn;
        if (first) fw::Wait_Sec(1);
        fw::Wait_Sec(fw::boxValue(Form1, "txtWait"));
    }
    if (Draw_Mode != kOneStep && Positions_Drawn > 0) mw::labelLastLoop(g.lastLoop(), firstPos);
    fw::Moji_XY(0.0001f, 146, 146, 10, "AoC5_min = " + fw::ShownNumber(lo, 1));
    fw::Moji_XY(0.0001f, 146, 151, 10, "AoC5_max = " + fw::ShownNumber(hi, 1));
}

void optStep_Click(int k) {
    if (k < 1 || k > 7) return;
    mw::setBox(Form1, "txtStep", kSteps[k - 1]);
    clearOption("optStep", k);
    Multi_Given();
}

void optWait_Click(int k) {
    if (k < 1 || k > 7) return;
    mw::setBox(Form1, "txtWait", kWaits[k - 1]);
    clearOption("optWait", k);
    Multi_Given();
}

void optDraw_Click(int k) { Draw_Mode = k == 1 ? kAllSteps : kOneStep; }

namespace {

void fillDefaults() {
    Reset_Given();
    fw::writeDefaults(Form1, kRows);
}

}  // namespace

void menu(int n) {
    static const mw::WindowMenu kMenu{.reset = Reset_Given,
                                      .sample =
                                          [] {
                                              fillDefaults();
                                              mw::setBox(Form1, "txtStep", "10");
                                              mw::setBox(Form1, "txtWait", "0.2");
                                              Multi_Given();
                                          },
                                      .fillDefaults = fillDefaults,
                                      .sousa = Sousa};
    mw::runMenu(Form1, n, kMenu);
}

}  // namespace multibar_given_dims
