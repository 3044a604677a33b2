#include <cmath>
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "groove_single_sizer.h"
#include "pm/font.h"
#include "pm/page.h"

namespace groove_single_sizer {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",         "数値",  "単位"},
    {" ﾗｼﾞｱﾙ 荷重",  "326",   "kgf"},
    {" ｱｷｼｱﾙ 荷重",  "184",   "kgf"},
    {" 内径  min",   "40",    "mm"},
    {" 回転速度",    "650",   "rpm"},
    {" 所要寿命",    "5000",  "h"},
};
// clang-format on
const fw::InputTableLayout kTable{.left = 75,
                                  .captionWidth = 25,
                                  .valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size)),
                                  .unitWidth = 10,
                                  .centredHeading = true};


void addInputRows(pm::Page& p) {
    fw::addInputTable(p, kInputRows, kTable);
    // The required life is the row most often changed.
    if (pm::Control* life = p.find(names::txmInp, 5)) life->setForeColor(fw::Color_N(1));
}

void addOption(pm::Page& p, const std::string& frame, int frameIndex, const std::string& name, int index,
               const char* caption, double width) {
    auto& o = p.add(ControlKind::OptionButton, name, index);
    o.setText(caption);
    o.setContainer(frame, frameIndex);
    o.move(2, 4.5 + 4.5 * (index - 1), width, 4.2);
}

// Shock class, the load factors of each class (three frames in one place,
// one shown at a time) and the least static safety factor.
void addChoices(pm::Page& p) {
    auto& shock = p.add(ControlKind::Frame, "fraTyp");
    shock.setText("ｼｮｯｸ");
    shock.move(134, 12, 26, 19);
    const char* const classes[] = {"殆ど 無し", "少し 有り", "激しい"};
    for (int i = 1; i <= 3; ++i) addOption(p, "fraTyp", -1, "optTyp", i, classes[i - 1], 22);

    const std::vector<std::vector<const char*>> factors = {
        {"1", "1.1", "1.2"}, {"1.2", "1.3", "1.4", "1.5"}, {"1.5", "2", "2.5", "3"}};
    for (int k = 1; k <= 3; ++k) {
        auto& frame = p.add(ControlKind::Frame, "fraEf", k);
        frame.setText("荷重係数");
        // Each class has its own place in the design; start-up stacks them.
        frame.move(162 + 24.0 * (k - 1), 12, 22, 23);
        frame.setVisible(false);
        const std::string name = "optEf" + fw::NumText(k);
        for (std::size_t i = 0; i < factors[k - 1].size(); ++i)
            addOption(p, "fraEf", k, name, static_cast<int>(i) + 1, factors[k - 1][i], 18);
    }

    auto& safety = p.add(ControlKind::Frame, "fraEfo");
    safety.setText("静荷重 安全率 min");
    safety.move(75, 46, 72, 19);
    safety.setVisible(false);
    const char* const levels[] = {"多少の回転精度劣化を許す時     0.5", "普通の回転精度を必要とする時   1",
                                  "高い　回転精度を必要とする時   2"};
    for (int i = 1; i <= 3; ++i) addOption(p, "fraEfo", -1, "optEfo", i, levels[i - 1], 68);
}

// Controls of the shared page reset that this window never shows.
void addCutOptions(pm::Page& p) {
    auto& cut = p.add(ControlKind::Label, names::lblCut);
    cut.setVisible(false);
    for (int i = 1; i <= 50; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, i);
        o.setVisible(false);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addChoices(p);
    addCutOptions(p);
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(162, 40, 20, 7);
    calc.setVisible(false);
    // Under the safety frame, ending at the frame line: the load-factor
    // table it shows is 120 mm wide.
    fw::addReferenceBox(p, fw::kFrameLineX - 122, 67, 120);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(false);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",     "       再入力",         "       Sample 1", "       Sample 2",
                                       "       計算式", "       所要寿命の目安", "       印刷",     "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace groove_single_sizer
