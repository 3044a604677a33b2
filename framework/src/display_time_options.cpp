/*
 * Builds a frame of option buttons whose captions are the display times in seconds, and reads the
 * chosen one back. A click goes to optWait_Click, while takeChosenDisplayTime reads the current
 * choice without a click.
 */
#include "fw/display_time_options.h"

#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/number_text.h"
#include "fw/window_handlers.h"
#include "pm/page.h"

namespace fw {
namespace {

using pm::ControlKind;

// Indices the options may take.
constexpr int kFirstIndex = 0, kLastIndex = 6;
constexpr double kOptionHeight = 4;

}  // namespace

void addDisplayTimeOptions(pm::Page& page, const DisplayTimeOptions& options) {
    auto& frame = page.add(ControlKind::Frame, names::fraWait);
    frame.setText("表示時間");
    if (options.blueCaption) frame.setForeColor(pm::kBlue);
    frame.move(options.left, options.top, options.width, options.height);
    frame.setVisible(options.visible);
    const DisplayTimeOptionLayout& at = options.layout;
    // The first null caption ends the list, so later entries get no button.
    for (std::size_t k = 0; k < options.captions.size() && options.captions[k]; ++k) {
        const int i = options.firstIndex + static_cast<int>(k);
        auto& o = page.add(ControlKind::OptionButton, names::optWait, i);
        o.setText(options.captions[k]);
        o.setContainer(names::fraWait);
        o.move(at.left + at.dx * static_cast<double>(k), at.top + at.dy * static_cast<double>(k), at.width,
               kOptionHeight);
        // The preset is compared with the control index, not the position: with firstIndex 1,
        // preset 2 marks the second button.
        if (i == options.preset) o.setValue(1);
    }
    auto& unit = page.add(ControlKind::Label, names::lblWait);
    unit.setText("(単位 秒)");
    unit.setAutoSize(true);
    if (options.transparentUnit) unit.setTransparent(true);
    unit.setContainer(names::fraWait);
    unit.move(options.unitLeft, options.unitTop);
    // Attached after the preset is set, so building the frame leaves the float as it was. The
    // handler holds pointers to page and float, which must outlive it.
    float* displayTime = options.displayTime;
    if (!displayTime) return;
    pm::Page* window = &page;
    const bool writesPauseLabel = options.showsTimeInPauseLabel;
    page.on(pm::Event::Click, names::optWait,
            [window, displayTime, writesPauseLabel](int) { optWait_Click(*window, *displayTime, writesPauseLabel); });
}

bool takeChosenDisplayTime(pm::Page& window, float& displayTime) {
    // Indices that are absent are skipped and the lowest one set wins. With none set, displayTime
    // keeps its value and false comes back.
    for (int i = kFirstIndex; i <= kLastIndex; ++i) {
        const pm::Control* o = window.find(names::optWait, i);
        if (o && o->value() != 0) {
            displayTime = CSng(Val(o->text()));
            return true;
        }
    }
    return false;
}

}  // namespace fw
