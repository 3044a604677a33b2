#include "fw/window_handlers.h"

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "pm/page.h"

namespace fw {

void cmdPause_Click(pm::Page& window) {
    pm::Control* button = window.find(names::cmdPause);
    const bool pausing = Pause_On == 0;
    Pause_On = pausing ? 1 : 0;
    if (!button) return;
    button->setText(pausing ? "Puase 解除" : "Puase");
    button->setBackColor(pausing ? kPauseHeldBack : kPauseRunningBack);
}

bool optWait_Click(pm::Page& window, float& displayTime) {
    if (!takeChosenDisplayTime(window, displayTime)) return false;
    if (pm::Control* label = window.find(names::lblPause))
        label->setText("表示時間 " + NumTextSigned(displayTime) + "(sec)");
    return true;
}

}  // namespace fw
