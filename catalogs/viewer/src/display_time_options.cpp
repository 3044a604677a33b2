/*
 * Puts a frame of option buttons on a page for choosing the display time. A click reads the chosen
 * button's caption as a number of seconds into Disp_Sec, either here or through the framework's
 * handler.
 */
#include "catalog_viewer/display_time_options.h"

#include "catalog_viewer/viewer.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/window_handlers.h"

namespace catalog_viewer {
namespace {

using pm::ControlKind;

constexpr int kOptions = 5;
constexpr double kFrameWidth = 24, kOptionStep = 5, kOptionTop = 5;
// With five options this is 5 + 5 * 5 + 7 = 37; the unit label sits below the last option, at 31.
constexpr double kFrameHeight = kOptionTop + kOptionStep * kOptions + 7;

}  // namespace

void addDisplayTimeOptions(pm::Page& page, const DisplayTimeOptions& options) {
    auto& frame = page.add(ControlKind::Frame, "fraWait");
    frame.setText("表示時間");
    frame.move(options.left, options.top, kFrameWidth, kFrameHeight);
    frame.setVisible(options.visible);
    for (int i = 1; i <= kOptions; ++i) {
        auto& o = page.add(ControlKind::OptionButton, "optWait", i);
        o.setText(options.captions[static_cast<std::size_t>(i - 1)]);
        o.setContainer("fraWait");
        o.move(2, kOptionTop + kOptionStep * (i - 1), kFrameWidth - 4, 4);
        // A preset outside 1 to 5 selects nothing. The click handler is attached later, so
        // presetting does not change Disp_Sec.
        if (i == options.preset) o.setValue(1);
    }
    auto& unit = page.add(ControlKind::Label, "lblWait");
    unit.setText("(単位 秒)");
    unit.setAutoSize(true);
    unit.setContainer("fraWait");
    unit.move(2, kOptionTop + kOptionStep * kOptions + 1);
    pm::Page* window = &page;
    if (options.showsTimeInPauseLabel)
        page.on(pm::Event::Click, "optWait", [window](int) { fw::optWait_Click(*window, Disp_Sec); });
    else
        page.on(pm::Event::Click, "optWait", [window](int) { takeChosenDisplayTime(*window); });
}

// The caption itself is the value, so it must begin with the number. With no option chosen,
// Disp_Sec keeps its value.
void takeChosenDisplayTime(pm::Page& window) {
    for (int i = 1; i <= kOptions; ++i) {
        const pm::Control* o = window.find("optWait", i);
        if (o && o->value() != 0) {
            Disp_Sec = fw::CSng(fw::Val(o->text()));
            return;
        }
    }
}

}  // namespace catalog_viewer
