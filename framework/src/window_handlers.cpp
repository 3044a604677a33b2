/*
 * Shared click handlers for windows that supply their own routines and state: the pause toggle,
 * the display time choice, adoption of a result row, and recalculation. Controls and routines a
 * window lacks are skipped.
 */
#include "fw/window_handlers.h"

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "pm/page.h"

namespace fw {

// The pause state flips even when the window has no button; only the caption and colour depend on
// it.
void cmdPause_Click(pm::Page& window) {
    pm::Control* button = window.find(names::cmdPause);
    const bool pausing = Pause_On == 0;
    Pause_On = pausing ? 1 : 0;
    if (!button) return;
    button->setText(pausing ? "Puase 解除" : "Puase");
    button->setBackColor(pausing ? kPauseHeldBack : kPauseRunningBack);
}

bool optWait_Click(pm::Page& window, float& displayTime, bool writesPauseLabel) {
    if (!takeChosenDisplayTime(window, displayTime)) return false;
    if (!writesPauseLabel) return true;
    if (pm::Control* label = window.find(names::lblPause))
        label->setText("表示時間 " + NumTextSigned(displayTime) + "(sec)");
    return true;
}

// The row marks are set before the lister runs so that its print can show them: index 3 marks row
// 103.
void optUse_Click(pm::Page& window, int index, int16_t& useNo, const WindowRoutines& routines) {
    if (pm::Control* esc = window.find(names::txtEsc)) window.setFocus(*esc);
    useNo = static_cast<int16_t>(index);
    if (routines.sousa) routines.sousa("End");
    // Rows 101..150 mark the adopted row of the next print.
    Row_Under(index + 100) = 1;
    Row_Color(index + 100) = 1;
    if (routines.lister) routines.lister(1, 1);
}

// After a calculation (nCALC not 0) it calculates again at once; before one, it only announces the
// end of input and shows the button.
void Re_Calc(pm::Page& window, const WindowRoutines& routines) {
    if (nCALC != 0) {
        if (routines.calc) routines.calc();
        return;
    }
    if (routines.sousa) routines.sousa("End_Inp");
    if (pm::Control* calc = window.find(names::cmdCalc)) calc->setVisible(true);
}

}  // namespace fw
