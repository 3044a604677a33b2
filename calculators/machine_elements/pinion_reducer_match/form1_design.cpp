/*
 * Builds the controls of Form1 in code: input table, option frames, result labels, buttons, side
 * list, timer and menu. The design function runs the builders in turn and connects the event
 * handlers last, when the controls exist. The names and indexes given here are the ones the
 * calculation and input code look up, and those lookups mostly skip a control they do not find, so
 * a change of name must be made on both sides.
 */
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pinion_reducer_match.h"
#include "pm/page.h"

namespace pinion_reducer_match {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The highest index, not the count: label 0 is the heading, followed by five columns of 30.
constexpr int kSideListLabels = 150;
constexpr double kFramesTop = 9.5;

// The header row and the four input rows: caption, value (its design text
// the default) and unit. The value boxes hold a number in E notation whole.
void addInputRows(pm::Page& p) {
    // The heading is row 0, so the position of an entry is its input number: torque 1, speed 2,
    // outside diameter 3, shaft diameter 4. Calc and the accepted ranges depend on this order.
    constexpr fw::InputTableRow kRows[] = {{"項目", "数値", "単位"},
                                           {" 負荷ﾄﾙｸ", "8", "kgf*m"},
                                           {" 負荷回転速度 min", "20", "rpm"},
                                           {" 負荷側 外径 max", "150", "mm"},
                                           {" 作図用 負荷側軸径", "30", "mm"}};
    fw::addInputTable(p, kRows,
                      {.top = 10, .captionWidth = 35, .valueWidth = 23, .unitWidth = 12, .centredHeading = true});
}

// An index of -1 makes a single label outside any group. The label is returned so that callers can
// add a container or colour.
pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

// A frame of option buttons opt(first..) stacked 5 mm apart.
void addOptionFrame(pm::Page& p, const char* frame, const char* caption, double left, double top, double width,
                    const char* option, std::initializer_list<std::pair<int, const char*>> options,
                    double optionWidth) {
    auto& f = p.add(ControlKind::Frame, frame);
    f.setText(caption);
    // The height grows with the options: three give 6 + 15 = 21, so a frame at 9.5 ends at 30.5,
    // just above the factor label at 31.
    f.move(left, top, width, 6 + 5.0 * static_cast<double>(options.size()));
    double y = 4.5;
    for (const auto& [index, text] : options) {
        auto& o = p.add(ControlKind::OptionButton, option, index);
        o.setText(text);
        o.setContainer(frame);
        // Measured from the frame's corner, as the frame is the container; the buttons stand at
        // 4.5, 9.5 and 14.5.
        o.move(2, y, optionWidth, 4.5);
        y += 5;
    }
}

void addShockFrames(pm::Page& p) {
    // The index is the frequency itself, which kF_Set relies on. The other two groups count from
    // 1, matching the rows and columns of the factor table.
    addOptionFrame(p, "fraHz", "周波数", 76, kFramesTop, 20, "optHz", {{50, "50Hz"}, {60, "60Hz"}}, 16);
    addOptionFrame(p, "fraGendouki", "原動機側からの負荷", 99, kFramesTop, 64, "optGendouki",
                   {{1, "均一"}, {2, "軽度"}, {3, "中程度"}}, 17);
    const char* const drivers[] = {"(電動機 ﾀｰﾋﾞﾝ 油圧ﾓｰﾀ)", "(多気筒 ｴﾝｼﾞﾝ)", "(単気筒 ｴﾝｼﾞﾝ)"};
    for (int i = 0; i < 3; ++i) {
        // Starts at 20, just right of the option buttons, which end at 2 + 17 = 19, and steps by 5
        // like them.
        auto& l = addLabel(p, "lblGendouki", i + 1, drivers[i], 20, 4.8 + 5 * i);
        l.setContainer("fraGendouki");
    }
    addOptionFrame(p, "fraHidouki", "被動機械", 166, kFramesTop, 34, "optHidouki",
                   {{1, "均一負荷"}, {2, "中程度の衝撃"}, {3, "はげしい衝撃"}}, 30);
}

void addResultControls(pm::Page& p) {
    addLabel(p, "lblkF_NHG", -1, "負荷係数 = ", 76, 31);
    addLabel(p, "lblTor_2_e", -1, "", 76, 35).setForeColor(fw::Color_N(1));
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(166, 33, 16, 6);
    // Hidden until kF_Set finds all inputs present; Calc hides it again when it runs.
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, "cmdDraw");
    draw.setText("作図");
    draw.move(184, 33, 16, 6);
    // Shown by optUse_Click once a row is adopted.
    draw.setVisible(false);
    // Occupies the same rectangle as the calculate button, so only one of the two should be
    // visible at a time.
    fw::addPauseButton(p, {.left = 166, .top = 33, .width = 16, .height = 6});
    fw::addDisplayTimeOptions(p, {.left = 170, .top = 100, .captions = {" 0", " 0.5", " 1", " 3", " 5"}});
    auto& use = p.add(ControlKind::Label, names::lblUse);
    use.setText("採用");
    use.setAutoSize(true);
    use.move(2, 94);
    use.setVisible(false);
    // Fifty buttons, the same limit that showAdoptButtons applies; a change here has to be made
    // there too.
    fw::addRowOptions(p, names::optUse, 50, 4, 94);
    // The foot of the input area: under the required-torque line (ends at
    // 38.44) and above the table captions (from 38.8).
    auto& foot = p.add(ControlKind::Line, "Line2");
    foot.setLine(0, 38.6, 203, 38.6);
    foot.setBorderColor(0x00C000);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addShockFrames(p);
    addResultControls(p);
    fw::addReferenceBox(p, 208, 176, 46);
    for (int i = 0; i <= kSideListLabels; ++i) {
        auto& l = p.add(ControlKind::Label, names::lblOOF, i);
        l.setAutoSize(true);
        // All labels start on one spot; Re_Input lays them out in columns afterwards.
        l.move(206, fw::kLabelGridTop);
    }
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    // Created switched off, so it does not tick until it is enabled.
    timer.setInterval(100);
    timer.setEnabled(false);
    // The order matters, because the handler passes the index of the clicked entry on to menu.
    static const char* const menu[] = {"(ﾒﾆｭ- ﾊﾞｰ)", "再入力", "Sample", "負荷係数", "Read Me", "印刷", "終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace pinion_reducer_match
