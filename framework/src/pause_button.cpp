/*
 * Adds the pause button, with its click handler, and a label that starts hidden, both placed and
 * styled from small option records.
 */
#include "fw/pause_button.h"

#include "fw/control_names.h"
#include "fw/waiting.h"
#include "pm/page.h"

namespace fw {

void addPauseButton(pm::Page& page, const PauseButton& button) {
    auto& pause = page.add(pm::ControlKind::CommandButton, names::cmdPause);
    pause.setText("Pause");
    if (button.paleGreen) pause.setBackColor(kPauseRunningBack);
    if (button.fontSize > 0) pause.setFontSize(button.fontSize);
    pause.move(button.left, button.top, button.width, button.height);
    pause.setVisible(button.visible);
    // An empty std::function would throw when called, so Pause_Chg stands in for it. The handler
    // captures its own copy, so the option record need not outlive this call.
    auto click = button.click ? button.click : std::function<void()>(Pause_Chg);
    page.on(pm::Event::Click, names::cmdPause, [click](int) { click(); });
}

void addPauseLabel(pm::Page& page, const PauseLabel& label) {
    auto& running = page.add(pm::ControlKind::Label, names::lblPause);
    running.setText(label.caption);
    running.setAutoSize(true);
    if (label.transparent) running.setTransparent(true);
    running.move(label.left, label.top);
    running.setVisible(false);
}

}  // namespace fw
