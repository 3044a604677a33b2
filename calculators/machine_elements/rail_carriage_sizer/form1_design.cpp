/*
 * Lays out the main input window: the travel direction, a table of stroke, times and spacings, a
 * grid of masses with their offsets, and the buttons and menu. The Form1 page is given design,
 * which calls the add functions in turn; they create controls on the page passed to them and keep
 * no state of their own. Captions and value boxes are control arrays, told apart only by index, so
 * the index arithmetic must stay in step with the tables above it. Handlers are wired last, when
 * the controls they name exist.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "pm/page.h"
#include "rail_carriage_sizer.h"

namespace rail_carriage_sizer {

// Declared outside the unnamed namespace to keep external linkage; inside it, the same line would
// declare a different, file-local function.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

using pm::kRed;
// The input column at the right of the drawing area.
constexpr double kLeft = 208, kRowsTop = 15, kRowPitch = 5.3;
// The mass grid: row heads, then four value columns.
// The cells hold a signed eight-digit number and end inside the window.
constexpr double kGridTop = 64, kGridPitch = 5, kHeadWidth = 12, kCellWidth = 17.2;

// Input rows 0..7: caption, value box (its design text the horizontal
// sample) and unit.
// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",          "数値", "単位"},
    {" ｽﾄﾛ-ｸ",        "1450", "mm"},
    {" 片道移動時間", "3",    "sec"},
    {" 加速時間",     "0.05", "sec"},
    {" 減速時間",     "0.15", "sec"},
    {" L",            "600",  "mm"},
    {" B",            "400",  "mm"},
    {" dBS",          "0",    "mm"},
};
// Mass grid rows 8..19, by row: work, table, cradle; mass, dL, dB, dZ.
constexpr const char* kGridDesign[] = {"800", "120", "-50", "350", "500", "0", "0", "200", "100", "50", "0", "250"};
// clang-format on

pm::Control& addBox(pm::Page& p, const std::string& name, int index, const char* text, double left, double top,
                    double width, double height) {
    // The control is returned so that a caller can chain further settings onto it, as the grid
    // does with alignment and visibility.
    auto& c = p.add(ControlKind::TextBox, name, index);
    c.setText(text);
    c.move(left, top, width, height);
    return c;
}

// The table has to be added before the colouring loop, which dereferences find without a check.
// The heading is row 0, so captions 5, 6 and 7 belong to L, B and dBS.
void addInputRows(pm::Page& p) {
    fw::addInputTable(p, kInputRows,
                      {.left = kLeft,
                       .top = kRowsTop,
                       .captionWidth = 30,
                       .valueWidth = 20,
                       .unitWidth = 12,
                       .pitch = kRowPitch,
                       .centredHeading = true});
    // The spacings and the screw's offset in red.
    for (int i = 5; i <= 7; ++i) p.find(names::txmInp, i)->setForeColor(kRed);
}

// Caption and value indices do not pair up in the grid: captions 8 to 10 head the rows and 12 to
// 15 head the columns, while value boxes run from 8 to 19 row by row.
void addMassGrid(pm::Page& p) {
    auto& title = p.add(ControlKind::Label, "lblMass");
    title.setText("移動体質量(kg) と ｾﾝﾀからのずれ(mm)");
    title.setAutoSize(true);
    title.setTransparent(true);
    title.setFontUnderline(true);
    title.move(kLeft, kGridTop - 5);
    const char* const columns[] = {"質量", "dL", "dB", "dZ"};
    for (int k = 0; k < 4; ++k)
        addBox(p, names::txmInp, 12 + k, columns[k], kLeft + kHeadWidth + kCellWidth * k, kGridTop, kCellWidth,
               kGridPitch)
            .setAlign(pm::TextAlign::Center);
    const char* const parts[] = {"ﾜ-ｸ", "ﾃ-ﾌﾞﾙ", "受け台"};
    for (int r = 0; r < 3; ++r) {
        const double top = kGridTop + kGridPitch * (r + 1);
        addBox(p, names::txmInp, 8 + r, parts[r], kLeft, top, kHeadWidth, kGridPitch);
        for (int k = 0; k < 4; ++k) {
            // Row r, column k maps to 8 + 4r + k: the table's dZ (r = 1, k = 3) is box 15 and
            // takes kGridDesign[7], "200". The same number as tab index moves the focus along each
            // row before the next.
            const int i = 8 + 4 * r + k;
            auto& box = addBox(p, names::txtInp, i, kGridDesign[i - 8], kLeft + kHeadWidth + kCellWidth * k, top,
                               kCellWidth, kGridPitch);
            box.setAlign(pm::TextAlign::Right);
            box.setTabIndex(i);
        }
    }
    // Placeholders of the caption array, never shown.
    for (int i = 16; i <= 19; ++i) {
        const std::string dummy = "ﾀﾞﾐ-" + fw::NumText(i);
        addBox(p, names::txmInp, i, dummy.c_str(), kLeft, kGridTop, 10, kGridPitch).setVisible(false);
    }
}

void addFrames(pm::Page& p) {
    auto& typ = p.add(ControlKind::Frame, "fraTyp");
    typ.setText("移動方向");
    typ.move(kLeft, 3, 40, 10);
    const char* const travel[] = {"水平", "垂直"};
    for (int k = 1; k <= 2; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optTyp", k);
        o.setText(travel[k - 1]);
        o.setContainer("fraTyp");
        // Offsets count from the frame's corner: the second button starts at 20 and ends at 36,
        // inside the width of 40.
        o.move(2 + 18 * (k - 1), 4.5, 16, 4.5);
    }
    auto& work = p.add(ControlKind::Frame, "fraWork");
    work.setText("ﾜ-ｸ 積載状況");
    // The grid has four lines with its heading and ends at 64 + 20 = 84, so this frame starts at
    // 86 and ends at 101.
    work.move(kLeft, kGridTop + 4 * kGridPitch + 2, 60, 15);
    work.setVisible(false);
    const char* const loads[] = {"上昇時 ﾜ-ｸ あり", "下降時 ﾜ-ｸ あり"};
    for (int k = 1; k <= 2; ++k) {
        auto& c = p.add(ControlKind::CheckBox, "chkWork", k);
        c.setText(loads[k - 1]);
        c.setContainer("fraWork");
        c.move(2, 4.5 * k, 50, 4.5);
    }
}

void addButtons(pm::Page& p) {
    // Works out to 103, just below the load frame. The pause button then takes 112 to 118 and the
    // reference box starts at 119, so a taller grid or frame means shifting these offsets too.
    const double top = kGridTop + 4 * kGridPitch + 19;
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(kLeft, top, 24, 7);
    calc.setVisible(false);
    auto& select = p.add(ControlKind::CommandButton, "cmdSentei");
    select.setText("ｶﾞｲﾄﾞ 選定");
    select.move(kLeft + 28, top, 30, 7);
    select.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = kLeft, .top = top + 9, .width = 20, .height = 6});
    // Looked up by name because the button is created inside addPauseButton.
    if (pm::Control* pause = p.find(names::cmdPause)) pause->setVisible(false);
    fw::addUseColumn(p, 50, 1, 80, 2);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addFrames(p);
    addInputRows(p);
    addMassGrid(p);
    addButtons(p);
    fw::addReferenceBox(p, kLeft, kGridTop + 4 * kGridPitch + 35, 60);
    auto& timer = p.add(ControlKind::Timer, names::Timer1);
    timer.setInterval(2000);
    timer.setEnabled(false);
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力", "       Sample(水平移動)", "       Sample 2(垂直移動)", "       Read Me",
        "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace rail_carriage_sizer
