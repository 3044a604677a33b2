/*
 * Builds a vertical scroll bar that sets a display time in tenths of a second, with its labels. A
 * change of the bar goes through showDisplayTime, which writes the caller's float and then label
 * 0. takeDisplayTime runs the same step on PubObj without waiting for a change.
 */
#include "fw/display_time_bar.h"

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/number_text.h"
#include "fw/shown_number.h"
#include "fw/state.h"
#include "pm/page.h"

namespace fw {
namespace {

using pm::ControlKind;

// The scroll bar and the places of its labels from its top left.
constexpr double kBarWidth = 6.6, kBarHeight = 33.1;
constexpr double kMarkDx = kBarWidth + 1;
constexpr double kCaptionDx = kBarWidth + 6;
constexpr float kTenths = 10;

void showDisplayTime(pm::Page* page, float& displayTime, TimeLabel label) {
    pm::Control* bar = CtlOn(page, "vscT_Wait");
    if (!bar) return;
    // The bar counts whole tenths, so a value of 25 gives 2.5 seconds.
    displayTime = static_cast<float>(bar->value()) / kTenths;
    if (pm::Control* shown = CtlOn(page, names::lblT_Wait, 0)) shown->setText(displayTimeText(displayTime, label));
}

pm::Control& addWaitLabel(pm::Page& page, int index, const std::string& caption, double left, double top) {
    auto& l = page.add(ControlKind::Label, names::lblT_Wait, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

}  // namespace

void addDisplayTimeBar(pm::Page& page, const DisplayTimeBar& bar) {
    auto& v = page.add(ControlKind::VScrollBar, "vscT_Wait");
    v.move(bar.left, bar.top, kBarWidth, kBarHeight);
    // The minimum is the larger number, so the top of the bar is the slowest time and the bottom
    // is 0; labels 2 and 1 mark these ends.
    v.setMin(bar.slowest);
    v.setMax(0);
    v.setSmallChange(1);
    v.setLargeChange(5);
    v.setValue(bar.start);
    const double x = bar.left;
    const double y = bar.top;
    addWaitLabel(page, 0, "数値", x + kCaptionDx, y + 22).setForeColor(pm::kBlue);
    addWaitLabel(page, 1, "0", x + kMarkDx, y + kBarHeight - 4);
    addWaitLabel(page, 2, NumText(static_cast<float>(bar.slowest) / kTenths), x + kMarkDx, y);
    addWaitLabel(page, 3, "(秒)", x + kCaptionDx, y + 15);
    addWaitLabel(page, 4, "表示", x + kCaptionDx, y + 5);
    addWaitLabel(page, 5, "時間", x + kCaptionDx, y + 10);
    // Without a target the bar stays on the page with no handler. The handler is attached after
    // setValue, so building the bar does not write the float; the handler keeps pointers to it and
    // to the page, so both must outlive it.
    float* displayTime = bar.displayTime;
    if (!displayTime) return;
    pm::Page* window = &page;
    const TimeLabel label = bar.label;
    page.on(pm::Event::Change, "vscT_Wait",
            [window, displayTime, label](int) { showDisplayTime(window, *displayTime, label); });
}

void takeDisplayTime(float& displayTime, TimeLabel label) { showDisplayTime(PubObj, displayTime, label); }

std::string displayTimeText(float seconds, TimeLabel label) {
    if (label == TimeLabel::NumberText) return NumTextSigned(seconds);
    return ZeroBeforePoint(NumText(seconds));
}

}  // namespace fw
