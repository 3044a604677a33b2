/*
 * Runs the pair search from the first choice to the drawn result. Chk_Next is the gate: it asks
 * for the arrangement, the type and the first empty row in turn, then offers the calculate button
 * or, once a calculation has been made, recalculates directly. Calc_Pair_T checks the rows, clears
 * the page, hands options to the search through shared variables and draws the chosen pair, and
 * finish resets the controls. Choices and values live in the window's controls and are read anew
 * when needed.
 */
#include "tapered_pair_windows/pair_search_window.h"

#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text.h"
#include "tapered/pair_life.h"
#include "tapered/pair_search.h"

namespace tapered_pair {
namespace {

namespace names = fw::names;

constexpr float kTableX = 30, kTableY = 75;

}  // namespace

// Index -1 is passed for a control that is not part of an indexed group; a control that is not
// found is skipped.
void PairSearchWindow::show(std::string_view name, int index, bool visible) const {
    if (pm::Control* c = form().find(name, index)) c->setVisible(visible);
}

// 0 when neither option is set, which makes Chk_Next ask for the arrangement and drawPairHeading
// leave out the sketch.
int PairSearchWindow::arrangement() const {
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* o = form().find("optHaiti", i); o && o->value()) return i;
    return 0;
}

int PairSearchWindow::pairType() const {
    for (int i = 1; i <= 2; ++i)
        if (pm::Control* o = form().find("optTYP", i); o && o->value()) return i;
    return 0;
}

void PairSearchWindow::clearPage() const { clearPairPage(form()); }

void PairSearchWindow::heading() const { drawPairHeading(arrangement(), 130, 9); }

void PairSearchWindow::colourAxialRow(float v) const {
    // Red marks a negative axial load back to back, the case for which notesAfterFigure prints its
    // advice on the nut. A value of -200 with arrangement 2 keeps the other colour.
    const pm::Colour c = v < 0 && arrangement() == 1 ? fw::Color_N(1) : fw::Color_N(3);
    for (std::string_view name : {std::string_view(names::txmInp), std::string_view(names::txtInp)})
        if (pm::Control* box = form().find(name, 4)) box->setForeColor(c);
}

void PairSearchWindow::inputRowEnter(int i) const {
    if (!enterPairRow(form(), twin_.rows, i)) return;
    // enterPairRow has returned true, so row i exists and the index i - 1 is within the span.
    if (twin_.rows[static_cast<std::size_t>(i - 1)].axial) colourAxialRow(pairRowValue(form(), twin_.rows, i));
    Chk_Next();
}

void PairSearchWindow::Re_Input() const {
    // Back to 0 so that Chk_Next waits for the calculate button again instead of recalculating
    // after the last entry.
    fw::nCALC = 0;
    fw::PubObj = &form();
    clearPage();
    if (!twin_.choicesKept) {
        for (const char* group : {"optHaiti", "optTYP"})
            for (int i = 1; i <= 2; ++i)
                if (pm::Control* o = form().find(group, i)) o->setValue(0);
    }
    // Drawn after the options are cleared, because it reads the arrangement: with neither option
    // set no sketch appears.
    heading();
    show("cmdEnd", -1, false);
    if (twin_.waitAfterReset > 0)
        if (pm::Control* o = form().find(names::optWait, twin_.waitAfterReset)) o->setValue(1);
    for (int k = 0; k < static_cast<int>(twin_.notes.size()); ++k)
        if (pm::Control* note = form().find(names::lblRem, k)) note->setText(twin_.notes[static_cast<std::size_t>(k)]);
    show("fraTYP", -1, true);
    emptyPairRows(form(), twin_.rows);
    // Kept choices leave only values to enter, so the first row gets the focus; otherwise the
    // guidance begins with the arrangement.
    if (twin_.choicesKept) {
        if (pm::Control* first = form().find(names::txtInp, 1)) form().setFocus(*first);
    } else {
        Sousa("Start");
    }
}

void PairSearchWindow::Chk_Next() const {
    if (twin_.chkNextHidesEnd) show("cmdEnd", -1, false);
    if (arrangement() == 0) {
        Sousa("Start");
        return;
    }
    if (pairType() == 0) {
        Sousa("optHaiti");
        return;
    }
    // True means that an empty row is waiting for its value, and its entry leads back here through
    // inputRowEnter.
    if (fw::focusFirstEmptyRow(form(), rowCount())) return;
    if (fw::nCALC > 0) {
        Calc_Pair_T();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, -1, true);
}

// Rows 1, 3, 4 and 5 mean the same in both kinds of window, while row 2 and the rows from 6 on
// depend on the load input. The order of the twin's rows must match these numbers.
PairInputs PairSearchWindow::readInputs() const {
    auto row = [this](int i) { return pairRowValue(form(), twin_.rows, i); };
    PairInputs in;
    in.U12 = row(1);
    in.xFr = row(3);
    in.Fa = row(4);
    in.preload = row(5);
    if (twin_.load == LoadInput::TorqueAndPcd) {
        in.torque = std::fabs(row(2));
        in.pcd = row(6);
        // The torque divided by half the pcd: torque 20 and pcd 200 give 1000 * 20 / 100 = 200. A
        // pcd of 0 gives Fr 0 instead of a division by zero.
        in.Fr = in.pcd != 0 ? 1000 * in.torque / (in.pcd / 2) : 0;
        in.speed = row(7);
        in.life = row(8);
    } else {
        in.Fr = std::fabs(row(2));
        in.bore1 = row(6);
        in.bore2 = row(7);
        in.speed = row(8);
        in.life = row(9);
    }
    return in;
}

void PairSearchWindow::Calc_Pair_T() const {
    fw::PubObj = &form();
    // A value typed without Enter is checked before anything is cleared.
    if (!pairRowsAcceptable(form(), twin_.rows)) return;
    if (pm::Control* esc = form().find(names::txtEsc)) form().setFocus(*esc);
    clearPage();
    show("cmdEnd", -1, false);
    if (twin_.calcHidesWaitFrame) show(names::fraWait, -1, true);
    // Has to precede the notes and the pause label, which both depend on the display time.
    fw::takeChosenDisplayTime(form(), tapered::Disp_Time);
    show(names::cmdCalc, -1, false);
    show(names::cmdPause, -1, true);
    if (tapered::Disp_Time > 0)
        for (int k = 0; k < static_cast<int>(twin_.notes.size()); ++k) show(names::lblRem, k, true);
    if (pm::Control* label = form().find(names::lblPause))
        label->setText("表示時間 " + fw::NumTextSigned(tapered::Disp_Time) + " (sec)");
    heading();

    const PairInputs in = readInputs();
    // The search takes its print mode, table position and life mode from these shared variables,
    // so they are set before c_BeaT2 is called.
    if (twin_.tableEveryPair)
        tapered::Lh_Print = 1;
    else
        tapered::Lh_Print_End = -1;
    tapered::Tbl_X = kTableX;
    tapered::Tbl_Y = kTableY;
    tapered::Lh_Combined = twin_.combinedLife ? -1 : 0;
    const int haiti = arrangement();
    tapered::c_BeaT2(pairType(), haiti, in.U12, in.Fr, in.xFr, in.Fa, in.preload, in.bore1, in.bore2, in.speed, in.life,
                     tapered::showTriedPair);
    // Such a window has no input row for Fr, so the derived load is printed; the search was given
    // the unrounded value.
    if (twin_.load == LoadInput::TorqueAndPcd)
        fw::Moji_XY(0, 146, 16, 10, "Fr = " + fw::NumTextSigned(fw::Pround_Sig(in.Fr, 3)) + " (kgf)");
    show(names::cmdPause, -1, false);
    // No pair meets the requirement: its message was the answer.
    if (tapered::BeaT_NG != -1) {
        // The bearings are read from columns 1 and 2 of the fw tables, so the figure has to follow
        // the search.
        const float Ko = drawPairFigure(pairFromTable(haiti, in.U12, in.xFr), twin_.figure);
        if (twin_.pairNotes) notesAfterFigure(in, Ko);
    }
    // Reached without a matching pair as well, so the end button returns and the run is counted
    // either way.
    finish();
}

// Ko is the scale returned by drawPairFigure, the divisor from real size to page: 3.5 is written
// as 1 / 3.5.
void PairSearchWindow::notesAfterFigure(const PairInputs& in, float Ko) const {
    const NotePlaces& at = twin_.notePlaces;
    fw::Moji_XY(0, at.scale[0], at.scale[1], -10, "Scale = 1 / " + fw::NumTextSigned(Ko));
    if (arrangement() == 1 && in.Fa < 0) {
        fw::Moji_XY(0, 136, 33, 10, "背面組み合わせで、Faがﾏｲﾅｽの時で");
        fw::Moji_XY(0, 136, 38, 10, "Faが標準品のﾅｯﾄの許容値を超える時");
        fw::Moji_XY(0, 136, 43, 10, "Faを満足するﾅｯﾄを使用して下さい。");
    }
    // Only a preload of exactly 0 brings up the advice on how to find one.
    if (in.preload == 0) {
        fw::Moji_XY(0, 131, at.preloadLinesY[0], 10, "予圧量は");
        fw::Moji_XY(0, 131, at.preloadLinesY[1], 10, "軸受の起動ﾄﾙｸ又は軌道輪の移動量を");
        fw::Moji_XY(0, 131, at.preloadLinesY[2], 10, "測定してｾｯﾄする。");
        fw::Moji_XY(3, 131, at.preloadLinesY[3], 10, "不明の時は、(16)Fa_a を参考にする。");
    }
}

void PairSearchWindow::finish() const {
    heading();
    // Calc_Pair_T made this frame visible for the duration of the run.
    if (twin_.calcHidesWaitFrame) show(names::fraWait, -1, false);
    for (int k = 0; k < static_cast<int>(twin_.notes.size()); ++k) show(names::lblRem, k, false);
    show(names::lblPause, -1, false);
    show("cmdEnd", -1, true);
    // Ends the print mode that Calc_Pair_T sets for tableEveryPair, so that it holds for one run
    // only.
    tapered::Lh_Print = 0;
    // With the count above 0, Chk_Next recalculates after each accepted entry that leaves no row
    // empty, until Re_Input zeroes it.
    ++fw::nCALC;
    Sousa("End_1");
}

}  // namespace tapered_pair
