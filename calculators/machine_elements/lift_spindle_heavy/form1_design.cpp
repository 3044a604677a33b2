#include <string>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "lift_spindle_heavy.h"
#include "pm/page.h"

namespace lift_spindle_heavy {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

struct Row {
    const char* caption;
    const char* design;
    const char* unit;
};
// clang-format off
constexpr Row kRows[] = {
    {"項目",            "数値",  "単位"},
    {" 荷重",           "80",    "kN"},
    {" ｽﾄﾛｰｸ",          "200",   "mm"},
    {" 所要往復回数",   "10000", "回"},
};
// clang-format on
constexpr double kRowsLeft = 5, kRowsTop = 12, kRowPitch = 5.3;

void addInputRows(pm::Page& p) {
    for (int i = 0; i <= 3; ++i) {
        const Row& r = kRows[i];
        const double top = kRowsTop + kRowPitch * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.move(kRowsLeft, top, 30, kRowPitch);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(r.design);
        box.setAlign(i == 0 ? pm::TextAlign::Center : pm::TextAlign::Right);
        box.move(kRowsLeft + 30, top, 20, kRowPitch);
        if (i > 0) box.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(r.unit);
        unit.move(kRowsLeft + 50, top, 10, kRowPitch);
        if (i == 0) {
            caption.setAlign(pm::TextAlign::Center);
            unit.setAlign(pm::TextAlign::Center);
        }
    }
}

pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

// The time of one stroke: 60 s at the top, 30 s at the bottom.
void addStrokeTimeBar(pm::Page& p) {
    auto& bar = p.add(ControlKind::VScrollBar, "vscT1");
    bar.move(182, 14, 5, 30);
    bar.setMin(60);
    bar.setMax(30);
    bar.setSmallChange(1);
    bar.setLargeChange(20);
    bar.setValue(30);
    addLabel(p, "lblT1", 0, "片道時間 変更", 174, 9);
    addLabel(p, "lblT1", 3, "max 60", 188, 14);
    addLabel(p, "lblT1", 2, "min 30", 188, 40);
    addLabel(p, "lblT1", 4, "片道時間", 188, 24);
    addLabel(p, "lblT1", 1, "30 sec", 188, 28).setForeColor(0xFF0000);
}

// The load factors of the four speed classes, one frame each; the reset
// stacks them in one place and the speed shows one.
void addLoadFactorFrames(pm::Page& p) {
    struct SpeedClass {
        const char* name;
        std::vector<const char*> factors;
    };
    const SpeedClass classes[] = {{"微速", {"1", "1.1", "1.2"}},
                                  {"低速", {"1.2", "1.3", "1.4", "1.5"}},
                                  {"中速", {"1.5", "1.6", "1.7", "1.8", "1.9", "2"}},
                                  {"高速", {"2", "2.5", "3", "3.5"}}};
    int index = 0;
    for (int k = 0; k <= 3; ++k) {
        auto& frame = p.add(ControlKind::Frame, "fraKf", k);
        frame.setText("荷重係数");
        frame.move(80 + 20.0 * k, 8, 80, 12);
        frame.setVisible(false);
        auto& label = p.add(ControlKind::Label, "lblKf", k);
        label.setText(classes[k].name);
        label.setContainer("fraKf", k);
        label.move(2, 5, 9, 4);
        for (std::size_t i = 0; i < classes[k].factors.size(); ++i, ++index) {
            auto& o = p.add(ControlKind::OptionButton, "optKf", index);
            o.setText(classes[k].factors[i]);
            o.setContainer("fraKf", k);
            o.move(12 + 11.0 * static_cast<double>(i), 5, 10, 4.2);
        }
    }
}

void addButtons(pm::Page& p) {
    struct Button {
        std::string_view name;
        const char* caption;
        double left;
    };
    for (const Button& b :
         {Button{names::cmdCalc, "計算", 80}, Button{"cmdBea", "軸受", 104}, Button{names::cmdDraw, "作図", 128}}) {
        auto& c = p.add(ControlKind::CommandButton, std::string(b.name));
        c.setText(b.caption);
        c.move(b.left, 28, 20, 7);
        c.setVisible(false);
    }
    fw::addPauseButton(p, {.left = 152, .top = 28, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = 152, .top = 36});
    // Hidden: the display time the bearing search would show its steps for.
    fw::addDisplayTimeOptions(p, {.left = 240, .top = 5, .captions = {" 0.5", " 1", " 3", " 5", " 10"}, .preset = 3});
}

void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(2, 65);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 5, 70);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addStrokeTimeBar(p);
    addLoadFactorFrames(p);
    addButtons(p);
    addAdoptOptions(p);
    fw::addReferenceBox(p, 208, 176, 46);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(100);
    timer.setEnabled(true);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "       再入力", "       Sample", "       Sample 2",
                                       "　     Read Me", "       印刷",   "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace lift_spindle_heavy
