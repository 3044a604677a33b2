/*
 * Adds the controls that several screw windows share to a page the caller supplies: the
 * stroke-time bar with its labels, the load-factor frames and the input table. It only creates,
 * places and fills them. Controls are identified by name and index, so a changed index affects
 * whatever code addresses them that way.
 */
#include "ball_screws/screw_window_controls.h"

#include <cmath>
#include <string>
#include <vector>

#include "fw/number_text.h"
#include "pm/font.h"
#include "pm/page.h"

namespace ball_screws {

namespace {

using pm::ControlKind;

// Returns the label so that a caller can colour it in the same statement; its size comes from its
// caption, so only a position is given.
pm::Control& addLabel(pm::Page& p, const char* name, int index, const std::string& caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

}  // namespace

void addStrokeTimeBar(pm::Page& p, const StrokeTimeBar& b) {
    auto& bar = p.add(ControlKind::VScrollBar, "vscT1");
    bar.move(b.left, 14, 5, 30);
    // Min is larger than Max on purpose: the bar then runs from maxSeconds at the top down to 30.
    bar.setMin(b.maxSeconds);
    bar.setMax(30);
    bar.setSmallChange(1);
    bar.setLargeChange(20);
    // The starting value must agree with the "30 sec" caption given to lblT1(1) below.
    bar.setValue(30);
    const double caption = b.left - 8, values = b.left + 6;
    addLabel(p, "lblT1", 0, "片道時間 変更", caption, 9);
    addLabel(p, "lblT1", 3, "max " + fw::NumText(b.maxSeconds), values, 14);
    addLabel(p, "lblT1", 2, "min 30", values, 40);
    addLabel(p, "lblT1", 4, "片道時間", values, 24);
    addLabel(p, "lblT1", 1, "30 sec", values, 28).setForeColor(0xFF0000);
    if (b.statusLabel) addLabel(p, "lblT1", 5, "", caption, 46).setForeColor(0xFF0000);
}

void addLoadFactorFrames(pm::Page& p, double frameStep) {
    struct SpeedClass {
        const char* name;
        std::vector<const char*> factors;
    };
    const SpeedClass classes[] = {{"微速", {"1", "1.1", "1.2"}},
                                  {"低速", {"1.2", "1.3", "1.4", "1.5"}},
                                  {"中速", {"1.5", "1.6", "1.7", "1.8", "1.9", "2"}},
                                  {"高速", {"2", "2.5", "3", "3.5"}}};
    // Runs on across the frames, not restarting in each: 0 to 2, 3 to 6, 7 to 12 and 13 to 16.
    // Adding a factor to one class shifts the options of all later classes.
    int index = 0;
    for (int k = 0; k <= 3; ++k) {
        auto& frame = p.add(ControlKind::Frame, "fraKf", k);
        frame.setText("荷重係数");
        frame.move(80 + frameStep * k, 8, 80, 12);
        frame.setVisible(false);
        auto& label = p.add(ControlKind::Label, "lblKf", k);
        label.setText(classes[k].name);
        label.setContainer("fraKf", k);
        label.move(2, 5, 9, 4);
        for (std::size_t i = 0; i < classes[k].factors.size(); ++i, ++index) {
            auto& o = p.add(ControlKind::OptionButton, "optKf", index);
            o.setText(classes[k].factors[i]);
            o.setContainer("fraKf", k);
            // Positions are within the frame, clear of the class label that ends at 11 mm. The
            // sixth option ends at 12 + 55 + 10 = 77 mm of the frame's 80, so a seventh would not
            // fit.
            o.move(12 + 11.0 * static_cast<double>(i), 5, 10, 4.2);
        }
    }
}

void addInputRows(pm::Page& page, std::span<const fw::InputTableRow> rows) {
    constexpr double kCaptionAndValue = 50;
    // The boxes have the page's box font.
    const double valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size));
    fw::addInputTable(page, rows,
                      {.left = 5,
                       .top = 12,
                       .captionWidth = kCaptionAndValue - valueWidth,
                       .valueWidth = valueWidth,
                       .unitWidth = 10,
                       .pitch = 5.3,
                       .centredHeading = true});
}

}  // namespace ball_screws
