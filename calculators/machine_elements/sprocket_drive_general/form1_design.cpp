#include <string>

#include "chain_service/service_factor.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "sprocket_drive_general.h"

namespace sprocket_drive_general {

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
    {" 所要 負荷ﾄﾙｸ",            "140",  "kgf*m"},
    {" 負荷軸 回転速度",         "250",  "rpm"},
    {" 1 / ｽﾌﾟﾛｹｯﾄ 減速比",      "3",    "-"},
    {" 負荷側 Doo max",          "350",  "mm"},
    {" 駆動側 ｽﾌﾟﾛｹｯﾄ歯数 min",  "15",   "-"},
};
// clang-format on
constexpr double kRowsLeft = 5, kRowsTop = 12, kRowPitch = 5.3;
constexpr double kCaptionWidth = 48, kValueWidth = 18, kUnitWidth = 12;

void addInputRows(pm::Page& p) {
    for (int i = 0; i <= 5; ++i) {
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

void addUseFrame(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraKuse");
    frame.setText("使用条件");
    frame.move(206, 5, 80, 18.5);
    for (int k = 1; k <= 3; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optKuse", k);
        o.setText(chain_service::kUseCaptions[static_cast<std::size_t>(k - 1)]);
        o.setContainer("fraKuse");
        o.move(3, 4.5 * k, 60, 4.2);
    }
}

void addButtons(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, std::string(names::cmdCalc));
    calc.setText("開始");
    calc.move(210, 27, 20, 7);
    calc.setVisible(false);
    fw::addPauseButton(p, {.left = 235, .top = 27, .width = 20, .height = 7});
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(2, 80);
    use.setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optUse, i);
        o.move(5, 85 + 4 * i, 4, 3.5);
        o.setVisible(false);
    }
}

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form1");
    fw::addFrameworkControls(p, {.guideCaptions = {"操"}});
    addInputRows(p);
    addUseFrame(p);
    addButtons(p);
    chain_service::addUseExamples(p, 45, 150, 155);
    fw::addReferenceBox(p, 206, 160, 80);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(false);
    static const char* const menu[] = {".", "     再入力", "     Sample 1", "     Sample 2", "     印刷", "     終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace sprocket_drive_general
