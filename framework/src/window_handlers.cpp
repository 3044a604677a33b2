#include "fw/window_handlers.h"

#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "pm/page.h"

namespace fw {
namespace {

constexpr pm::Colour kRunningBack = 0xC0FFC0;
constexpr pm::Colour kPausedBack = 0xFFFFC0;
constexpr int kWaitOptions = 5;

}  // namespace

void cmdPause_Click(pm::Page& window) {
    pm::Control* button = window.find("cmdPause");
    const bool pausing = Pause_On == 0;
    Pause_On = pausing ? 1 : 0;
    if (!button) return;
    button->setText(pausing ? "Puase 解除" : "Puase");
    button->setBackColor(pausing ? kPausedBack : kRunningBack);
}

bool optWait_Click(pm::Page& window, float& displayTime) {
    for (int i = 1; i <= kWaitOptions; ++i) {
        pm::Control* option = window.find("optWait", i);
        if (!option || option->value() == 0) continue;
        displayTime = CSng(Val(option->text()));
        if (pm::Control* label = window.find("lblPause"))
            label->setText("表示時間 " + NumTextSigned(displayTime) + "(sec)");
        return true;
    }
    return false;
}

}  // namespace fw
