/*
 * Adds the optional controls of a viewer window: a pause button with its label, and a scroll bar
 * for the display time. The bar counts in tenths of a second, and its Change event converts the
 * position into Disp_Sec and shows it in a label. Placing the bar does not set Disp_Sec;
 * takeDisplayTime does that for the current page.
 */
#include "catalog_viewer/viewer_controls.h"

#include "catalog_viewer/viewer.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/state.h"
#include "fw/waiting.h"

namespace catalog_viewer {
namespace {

using pm::ControlKind;

constexpr pm::Colour kPauseBack = 0xC0FFC0;
constexpr double kPauseHeight = 7;

// The scroll bar and the places of its labels from its top left.
constexpr double kBarWidth = 6.6, kBarHeight = 33.1;
constexpr double kMarkDx = kBarWidth + 1;
constexpr double kCaptionDx = kBarWidth + 6;
constexpr float kTenths = 10;

void showDisplayTime(pm::Page* page) {
    pm::Control* bar = fw::CtlOn(page, "vscT_Wait");
    // A page without the bar leaves Disp_Sec as it is.
    if (!bar) return;
    // A bar value of 35 gives 3.5 seconds.
    Disp_Sec = static_cast<float>(bar->value()) / kTenths;
    if (pm::Control* shown = fw::CtlOn(page, "lblT_Wait", 0)) shown->setText(displayTimeText(Disp_Sec));
}

pm::Control& addLabel(pm::Page& page, const char* name, int index, const std::string& caption, double left,
                      double top) {
    auto& l = page.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

}  // namespace

void addPauseButton(pm::Page& page, const PauseButton& button) {
    auto& pause = page.add(ControlKind::CommandButton, "cmdPause");
    pause.setText("Pause");
    pause.setBackColor(kPauseBack);
    pause.move(button.left, button.top, pause.width(), kPauseHeight);
    pause.setVisible(button.visible);
    // Without a handler of its own the button gets the framework's pause switch.
    auto click = button.click ? button.click : std::function<void()>(fw::Pause_Chg);
    page.on(pm::Event::Click, "cmdPause", [click](int) { click(); });
    if (!button.withLabel) return;
    auto& running = page.add(ControlKind::Label, "lblPause");
    running.setText(button.labelCaption);
    running.setAutoSize(true);
    running.move(button.left, button.top + kPauseHeight + 1);
    // The label starts hidden, whatever the button's own visibility.
    running.setVisible(false);
}

void addDisplayTimeBar(pm::Page& page, const DisplayTimeBar& bar) {
    auto& v = page.add(ControlKind::VScrollBar, "vscT_Wait");
    v.move(bar.left, bar.top, kBarWidth, kBarHeight);
    // The minimum is the larger number, so the bar's top end is the slowest time and its bottom
    // end 0, as the labels beside it show.
    v.setMin(bar.slowest);
    v.setMax(0);
    v.setSmallChange(1);
    v.setLargeChange(5);
    // Set before the Change handler is attached, so this does not reach Disp_Sec.
    v.setValue(bar.start);
    const double x = bar.left;
    const double y = bar.top;
    // The caption is a placeholder until showDisplayTime writes the time into label 0.
    addLabel(page, "lblT_Wait", 0, "数値", x + kCaptionDx, y + 22).setForeColor(0xFF0000);
    addLabel(page, "lblT_Wait", 1, "0", x + kMarkDx, y + kBarHeight - 4);
    addLabel(page, "lblT_Wait", 2, fw::NumText(static_cast<float>(bar.slowest) / kTenths), x + kMarkDx, y);
    addLabel(page, "lblT_Wait", 3, "(秒)", x + kCaptionDx, y + 15);
    addLabel(page, "lblT_Wait", 4, "表示", x + kCaptionDx, y + 5);
    addLabel(page, "lblT_Wait", 5, "時間", x + kCaptionDx, y + 10);
    page.on(pm::Event::Change, "vscT_Wait", [&page](int) { showDisplayTime(&page); });
}

void takeDisplayTime() { showDisplayTime(fw::PubObj); }

// Times strictly between 0 and 1 get a "0" put before the number text; 0 itself and times from 1
// up are used unchanged.
std::string displayTimeText(float seconds) {
    const std::string text = fw::NumText(seconds);
    return seconds > 0 && seconds < 1 ? "0" + text : text;
}

}  // namespace catalog_viewer
