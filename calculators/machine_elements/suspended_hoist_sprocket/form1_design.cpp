#include <string>
#include <vector>

#include "chain_service/service_factor.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "suspended_hoist_sprocket.h"

namespace suspended_hoist_sprocket {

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
    {"項目",                     "数値", "単位"},
    {" 吊り下げ重量",            "3000", "kg"},
    {" ｽﾄﾛｰｸ",                   "6200", "mm"},
    {" 片道 移動時間",           "60",   "sec"},
    {" 負荷側 Doo max",          "450",  "mm"},
    {" 吊り下げ ｽﾌﾟﾛｹｯﾄ歯数",    "14",   "-"},
    {" 駆動側 ｽﾌﾟﾛｹｯﾄ歯数 min",  "14",   "-"},
    {" ﾓ-ﾀ  始動ﾄﾙｸ / 定格ﾄﾙｸ\"", "2.5",  "-"},
    {" ﾓ-ﾀ　停動ﾄﾙｸ / 定格ﾄﾙｸ",  "3",    "-"},
};
// clang-format on
constexpr double kRowsLeft = 5, kRowsTop = 12, kRowPitch = 5.3;
constexpr double kCaptionWidth = 48, kValueWidth = 18, kUnitWidth = 10;

void addInputRows(pm::Page& p) {
    for (int i = 0; i <= 8; ++i) {
        const Row& r = kRows[i];
        const double top = kRowsTop + kRowPitch * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.move(kRowsLeft, top, kCaptionWidth, kRowPitch);
        auto& box = p.add(ControlKind::TextBox, names::txtInp, i);
        box.setText(r.design);
        box.setAlign(i == 0 ? pm::TextAlign::Center : pm::TextAlign::Right);
        box.move(kRowsLeft + kCaptionWidth, top, kValueWidth, kRowPitch);
        if (i > 0) box.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(r.unit);
        unit.move(kRowsLeft + kCaptionWidth + kValueWidth, top, kUnitWidth, kRowPitch);
        if (i == 0) {
            caption.setAlign(pm::TextAlign::Center);
            unit.setAlign(pm::TextAlign::Center);
        }
    }
}

// The six option groups down the right side, in the order they are asked.
void addOptionFrames(pm::Page& p) {
    struct Frame {
        const OptionGroup& group;
        std::vector<const char*> captions;
        bool stacked;  // one button a line
    };
    const Frame frames[] = {
        {kGroups[0], {"過負荷による拘束運転がない", "過負荷による拘束運転がある"}, true},
        {kGroups[1], {"50 Hz", "60 Hz"}, false},
        {kGroups[2], {chain_service::kUseCaptions.begin(), chain_service::kUseCaptions.end()}, true},
        {kGroups[3], {"1 本", "2 本", "4 本"}, false},
        {kGroups[4], {"1", "2"}, false},
        {kGroups[5], {"1", "2", "3", "4"}, false},
    };
    double top = 5;
    for (const Frame& f : frames) {
        const int n = static_cast<int>(f.captions.size());
        const double height = f.stacked ? 5 + 4.5 * n : 9.5;
        auto& frame = p.add(ControlKind::Frame, f.group.frame);
        frame.setText(f.group.caption);
        frame.move(206, top, 80, height);
        for (int k = 0; k < n; ++k) {
            auto& o = p.add(ControlKind::OptionButton, f.group.name, f.group.first + k);
            o.setText(f.captions[static_cast<std::size_t>(k)]);
            o.setContainer(f.group.frame);
            if (f.stacked)
                o.move(3, 4.5 + 4.5 * k, 60, 4.2);
            else
                o.move(3 + 20.0 * k, 4.5, 18, 4.2);
        }
        top += height + 1.5;
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, std::string(names::cmdCalc));
    calc.setText("開始");
    calc.move(210, 88, 20, 7);
    calc.setVisible(false);
    // The hidden pause button of every window.
    fw::addPauseButton(p, {.left = 235, .top = 88, .width = 20, .height = 7});
}

void addAdoptOptions(pm::Page& p) {
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(14, 105);
    use.setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(16, 110 + 4 * i, 4, 3.5);
        o.setVisible(false);
    }
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addInputRows(p);
    addOptionFrames(p);
    // The service factors explained while no result is on the page.
    chain_service::addUseExamples(p, 45, 150, 155);
    addButtons(p);
    addAdoptOptions(p);
    fw::addReferenceBox(p, 206, 160, 80);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(false);
    static const char* const menu[] = {".",         "     再入力", "     Sample  (吊り下げ)", "　   Read Me",
                                       "     印刷", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace suspended_hoist_sprocket
