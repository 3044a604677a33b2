#include <string>

#include "ball_bearings/pair_life.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "groove_duo_sizer.h"
#include "pm/page.h"

namespace groove_duo_sizer {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

using pm::kRed;

// Input rows: caption, value box (its design text the default) and unit,
// under the header row 0.
// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",           "数値", "単位"},
    {" L_Set 取付間隔", "500",  "mm"},
    {" 左側内径 min",   "25",   "mm"},
    {" 右側内径 min",   "20",   "mm"},
    {" Fa ｱｷｼｱﾙ負荷",   "100",  "kgf"},
    {" 回転速度",       "60",   "rpm"},
    {" 所要寿命",       "5000", "h"},
};
// clang-format on
constexpr fw::InputTableLayout kTable{.left = 78, .captionWidth = 32, .unitWidth = 10, .centredHeading = true};
// The right-hand column of choices and buttons.
constexpr double kPanel = 206;

void addInputRows(pm::Page& p) {
    fw::addInputTable(p, kInputRows, kTable);
    // The required life stands out in red.
    if (pm::Control* life = p.find(names::txmInp, 6)) life->setForeColor(kRed);
}

pm::Control& addFrame(pm::Page& p, const std::string& name, int index, const char* caption, double left, double top,
                      double width, double height) {
    auto& f = p.add(ControlKind::Frame, name, index);
    f.setText(caption);
    f.move(left, top, width, height);
    return f;
}

void addOptions(pm::Page& p, const std::string& frame, int frameIndex, const std::string& name, int first,
                std::initializer_list<const char*> captions, double width) {
    int i = first;
    for (const char* caption : captions) {
        auto& o = p.add(ControlKind::OptionButton, name, i);
        o.setText(caption);
        o.setContainer(frame, frameIndex);
        o.move(2, 5 + 5.0 * (i - first), width, 4.5);
        ++i;
    }
}

// The mode, the series of each bearing (mode 2 only), the shock class with
// its load factors, and the least static safety.
void addChoices(pm::Page& p) {
    addFrame(p, "fraTyp_Keiretu", -1, "2個の軸受系列", kPanel, 8, 30, 21);
    addOptions(p, "fraTyp_Keiretu", -1, "optTyp", 1, {"同じ", "指定する", "おまかせ"}, 26);
    if (pm::Control* same = p.find("optTyp", 1)) same->setValue(1);

    static const char* const kSides[] = {"", "左側", "右側"};
    for (int k = 1; k <= 2; ++k) {
        const double left = kPanel + 14 + 19.0 * k;
        auto& side = p.add(ControlKind::Label, "lblKeiretu", k);
        side.setText(kSides[k]);
        side.setAutoSize(true);
        side.move(left + 3, 5);
        side.setVisible(false);
        addFrame(p, "fraKeiretu", k, "系列", left, 10, 17, 36).setVisible(false);
        const std::string options = k == 1 ? "optKeiretu_1" : "optKeiretu_2";
        addOptions(p, "fraKeiretu", k, options, 0, {"60", "62", "63", "67", "68", "69"}, 13);
        // 63 on the left and 62 on the right until chosen otherwise.
        if (pm::Control* o = p.find(options, k == 1 ? 2 : 1)) o->setValue(1);
    }

    addFrame(p, "fraShokku", -1, "ｼｮｯｸ", kPanel, 48, 30, 21);
    addOptions(p, "fraShokku", -1, "optShokku", 1, {"殆ど 無し", "少し 有り", "激しい"}, 26);
    // Shown when their step comes: the load factors of the chosen class,
    // then the static safety.
    addFrame(p, "fraEf", 1, "荷重係数", kPanel + 33, 48, 20, 26).setVisible(false);
    addOptions(p, "fraEf", 1, "optEf1", 1, {"1", "1.1", "1.2"}, 14);
    addFrame(p, "fraEf", 2, "荷重係数", kPanel + 33, 48, 20, 26).setVisible(false);
    addOptions(p, "fraEf", 2, "optEf2", 1, {"1.2", "1.3", "1.4", "1.5"}, 14);
    addFrame(p, "fraEf", 3, "荷重係数", kPanel + 33, 48, 20, 26).setVisible(false);
    addOptions(p, "fraEf", 3, "optEf3", 1, {"1.5", "2", "2.5", "3"}, 14);
    addFrame(p, "fraEfo", -1, "静荷重 安全率 min", kPanel, 77, 66, 21).setVisible(false);
    addOptions(
        p, "fraEfo", -1, "optEfo", 1,
        {"多少の回転精度劣化を許す時    0.5", "普通の回転精度を必要とする時  1", "高い　回転精度を必要とする時  2"},
        62);
}

// The load entry and the delete markers of the printed load list.
void addLoadEntry(pm::Page& p) {
    addFrame(p, names::fraInp_E, -1, "ﾗｼﾞｱﾙ 荷重", 150, 12, 46, 17).setVisible(false);
    static const char* const kCaptions[] = {"", "負荷(kgf)", "xF  (mm)"};
    static const char* const kDesign[] = {"", "1000", "200"};
    for (int i = 1; i <= 2; ++i) {
        auto& caption = p.add(ControlKind::TextBox, names::txmInp_E, i);
        caption.setText(kCaptions[i]);
        caption.setContainer(names::fraInp_E);
        caption.move(2, 5.5 * i - 1, 20, 5);
        auto& box = p.add(ControlKind::TextBox, names::txtInp_E, i);
        box.setText(kDesign[i]);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(names::fraInp_E);
        box.move(22, 5.5 * i - 1, 20, 5);
    }
    auto& cut = p.add(ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setVisible(false);
    for (int i = 1; i <= kMaxLoads; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, i);
        o.move(0, 0, 4, 3.5);
        o.setVisible(false);
    }
    // Pages through a load list longer than the printed list shows.
    auto& pages = p.add(ControlKind::VScrollBar, "vscFuka");
    pages.move(0, 0, 4.5, 20);
    pages.setMin(1);
    pages.setMax(1);
    pages.setSmallChange(1);
    pages.setLargeChange(1);
    pages.setValue(1);
    pages.setVisible(false);
}

void addButtons(pm::Page& p) {
    struct Button {
        std::string name;
        const char* caption;
        double left, width;
    };
    const Button buttons[] = {{std::string(names::cmdCalc), "計算", kPanel, 18},
                              {std::string(names::cmdAdd), "負荷追加", kPanel + 20, 20},
                              {"cmdNext", "系列 68,69", kPanel + 42, 22},
                              {"cmdEnd", "終了", kPanel + 66, 16}};
    for (const Button& b : buttons) {
        auto& c = p.add(ControlKind::CommandButton, b.name);
        c.setText(b.caption);
        c.move(b.left, 101, b.width, 7);
        c.setVisible(false);
    }
    fw::addPauseButton(p, {.left = kPanel, .top = 111, .width = 20, .height = 7});
    fw::addPauseLabel(p, {.left = kPanel + 22, .top = 113});
    // Shown while a search runs, between the series frames (down to y 46)
    // and the static safety's frame (from y 77): its options 4.3 mm apart.
    fw::addDisplayTimeOptions(p, {.left = kPanel + 56,
                                  .top = 47,
                                  .width = 20,
                                  .height = 30,
                                  .captions = {" 0", " 1", " 3", " 5", "10"},
                                  .preset = 3,
                                  .layout = {.top = 4.3, .dy = 4.3, .width = 14},
                                  .unitTop = 25.8,
                                  .displayTime = &ball::Disp_Time});
    for (int k = 0; k <= 5; ++k) {
        auto& note = p.add(ControlKind::Label, names::lblRem, k);
        note.setAutoSize(true);
        note.move(kPanel, 122 + 4.5 * k);
        note.setVisible(false);
    }
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addChoices(p);
    addLoadEntry(p);
    addButtons(p);
    // Below the sketch, where the results go once calculated.
    fw::addReferenceBox(p, 12, 100, 150);
    fw::addHintTimer(p, 2000, true);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "        再入力",         "        Sample",
                                       "        計算式", "        所要寿命の目安", "        印刷",
                                       "        終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace groove_duo_sizer
