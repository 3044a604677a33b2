/*
 * Lays out the window's controls and hands them to the calculation through shared state. The entry
 * point first records the form and the parameters there, then adds the controls group by group and
 * wires the handlers last. The calculation finds controls by name and index, so those given here
 * are a contract with it: input rows 1 to 3, the support options and the load factor frames must
 * keep their numbers. The parameters decide the preset support, one menu caption and whether load
 * factor buttons exist.
 */
#include <cmath>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "stroke_spindle_window/stroke_window.h"
#include "window_state.h"

namespace stroke_spindle_window {

namespace {

using pm::ControlKind;
namespace names = fw::names;

constexpr double kRowsLeft = 5, kRowsTop = 12, kRowPitch = 5.3;

// The header row and the three input rows: caption, value (its design text
// the default) and unit. The value boxes hold the longest number the window
// writes back (E notation); the captions give them the room.
void addInputRows(pm::Page& p) {
    struct Row {
        const char* caption;
        const char* design;
        const char* unit;
    };
    // The position is the control index. Calc_BSc reads row 1 as load, row 2 as stroke and row 3
    // as reciprocations, so reordering these rows would swap the inputs.
    const Row rows[] = {
        {"項目", "数値", "単位"}, {" 負荷", "6300", "kg"}, {" ｽﾄﾛｰｸ", "200", "mm"}, {" 所要往復回数", "50000", "回"}};
    constexpr double kRowsWidth = 62, kUnitWidth = 12;
    for (int i = 0; i <= 3; ++i) {
        const double top = kRowsTop + kRowPitch * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        // Every box of the rows has the page's box font.
        const double valueWidth = std::ceil(fw::keta8BoxWidth(caption.font().size));
        // The caption takes what the value and unit leave of the fixed total, so a wider value box
        // narrows the caption and the rows still end at 5 + 62 = 67, short of the support frame at
        // 72.
        const double captionWidth = kRowsWidth - kUnitWidth - valueWidth;
        caption.setText(rows[i].caption);
        caption.move(kRowsLeft, top, captionWidth, kRowPitch);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(rows[i].design);
        box.setAlign(i == 0 ? pm::TextAlign::Center : pm::TextAlign::Right);
        box.move(kRowsLeft + captionWidth, top, valueWidth, kRowPitch);
        if (i > 0) box.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(rows[i].unit);
        unit.move(kRowsLeft + captionWidth + valueWidth, top, kUnitWidth, kRowPitch);
        if (i == 0) {
            caption.setAlign(pm::TextAlign::Center);
            unit.setAlign(pm::TextAlign::Center);
        }
    }
}

// With a container given, left and top count from that container's corner, not the page's. The
// label is returned so that the caller can colour it.
pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption, double left, double top,
                      const char* container = nullptr, int containerIndex = -1) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    if (container) l.setContainer(container, containerIndex);
    l.move(left, top);
    return l;
}

// The support of the shaft ends: the index is Typ.
void addSupportFrame(pm::Page& p, int preset) {
    auto& frame = p.add(ControlKind::Frame, "fraSiji");
    frame.setText("支持方法");
    frame.move(72, 9, 50, 28);
    addLabel(p, "lblSiji", 0, "Typ", 2, 3.5, "fraSiji");
    addLabel(p, "lblSiji", 1, "支持係数", 26, 3.5, "fraSiji");
    const char* const captions[] = {"1 = 固定ｘ自由 : 0.25", "2 = 支持ｘ支持 : 1", "3 = 固定ｘ支持 : 2.046",
                                    "4 = 固定ｘ固定 : 4"};
    for (int k = 1; k <= 4; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optSiji", k);
        o.setText(captions[k - 1]);
        o.setContainer("fraSiji");
        o.move(2, 7.5 + 4.8 * (k - 1), 46, 4);
        // A preset of 0 matches no k, so no option is set and the support stays unchosen.
        if (k == preset) o.setValue(1);
    }
}

// The time of one stroke: 60 s at the top, 10 s at the bottom.
void addTimeBar(pm::Page& p) {
    auto& bar = p.add(ControlKind::VScrollBar, "vscT1");
    bar.move(182, 12, 5, 30);
    bar.setMin(60);
    bar.setMax(10);
    bar.setSmallChange(1);
    bar.setLargeChange(20);
    // The starting value has to agree with the "40" in label 1 below, which is written separately.
    bar.setValue(40);
    addLabel(p, "lblT1", 0, "片道時間 (sec)", 176, 7);
    addLabel(p, "lblT1", 3, "max 60", 188, 12);
    addLabel(p, "lblT1", 2, "min 10", 188, 38.5);
    addLabel(p, "lblT1", 4, "片道時間", 188, 22);
    addLabel(p, "lblT1", 1, "40", 188, 26).setForeColor(0xFF0000);
}

// The load factors by speed class, one frame at a time in one place.
void addLoadFactorFrames(pm::Page& p) {
    struct Frame {
        const char* caption;
        const char* speed;
        int first, last;
    };
    // First and last are inclusive positions in the factor list. The bounds 1.2, 1.5 and 2 are
    // listed twice because each of the two neighbouring classes has its own button for them.
    const Frame frames[] = {{"負荷係数", "微速", 0, 2},
                            {"荷重係数", "低速", 3, 6},
                            {"荷重係数", "中速", 7, 12},
                            {"荷重係数", "高速", 13, 16}};
    const char* const factors[] = {"1",   "1.1", "1.2", "1.2", "1.3", "1.4", "1.5", "1.5", "1.6",
                                   "1.7", "1.8", "1.9", "2",   "2",   "2.5", "3",   "3.5"};
    for (int k = 0; k <= 3; ++k) {
        auto& frame = p.add(ControlKind::Frame, "fraKf", k);
        frame.setText(frames[k].caption);
        frame.move(126 + 30 * k, 10, 26, 34);
        // The slowest class shows at first; showSpeedClass later hides all four frames and shows
        // the one that fits V.
        frame.setVisible(k == 0);
        addLabel(p, "lblKf", k, frames[k].speed, 3, 4, "fraKf", k).setForeColor(0xFF0000);
        for (int i = frames[k].first; i <= frames[k].last; ++i) {
            // The index runs on through the frames, 0 to 16, so index 0 is factor 1 in the first
            // frame, the one the sample run selects.
            auto& o = p.add(ControlKind::OptionButton, "optKf", i);
            o.setText(factors[i]);
            o.setContainer("fraKf", k);
            // Rows restart in each frame: button 7 is at 8.5 in the third frame, and button 12,
            // the last of the longest list, ends at 8.5 + 21 + 4 = 33.5, just inside the height of
            // 34.
            o.move(3, 8.5 + 4.2 * (i - frames[k].first), 18, 4);
        }
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(84, 40, 18, 7);
    // Hidden until there is something to calculate: the second sample and a refused duty show it.
    calc.setVisible(false);
}

// A listing longer than a page runs a page at a time: the time each page
// stands, and the pause that holds one, beside the page.
void addPageControls(pm::Page& p) {
    // Print_BSc shows the button only for a listing of more than one page and hides it, with its
    // label, when the run ends.
    fw::addPauseButton(p, {.left = 210, .top = 12, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = 210, .top = 20, .caption = "ﾍﾟ-ｼﾞ 送り中"});
    fw::addDisplayTimeOptions(p, {.left = 236,
                                  .top = 10,
                                  .captions = {" 1", " 3", " 5", " 10", " 30"},
                                  .preset = 2,
                                  .visible = true});
}

void build(pm::Page& p, const StrokeParams& params) {
    fw::designMainWindow(p);
    addInputRows(p);
    addSupportFrame(p, params.presetSupport);
    addTimeBar(p);
    // Without these frames the factor comes from the speed: V = 0.5 gives 0.5 * 0.5 + 1 = 1.25,
    // then rounded to 2 digits.
    if (params.loadFactor == LoadFactor::Chosen) addLoadFactorFrames(p);
    addButtons(p);
    addPageControls(p);
    fw::addReferenceBox(p, 208, 176, 46);
    fw::addHintTimer(p, 20000, true);
    // The order follows the cases of menu(n): 0 toggles the guidance, 5 prints, and 6 falls to the
    // default, which ends the program.
    const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",  "       再入力", "       Sample", "       Sample 2",
                                params.menu4, "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    detail::wire(p);
}

}  // namespace

void design(pm::Page& form, const StrokeParams& params) {
    // Only addresses are kept, so a temporary passed as the parameters would dangle once handlers
    // run. Both are set before the build, and a later call replaces them.
    detail::state().form = &form;
    detail::state().params = &params;
    build(form, params);
}

}  // namespace stroke_spindle_window
