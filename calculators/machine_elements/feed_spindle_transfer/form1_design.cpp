/*
 * Lays out the main window: design adds the option frames, the input table, the buttons and
 * labels, the reference box, the timer and the menu, then hands the page to wireHandlers. The
 * names and indexes given here are the ones form1.cpp looks controls up by, so the two have to
 * change together. Some texts are data as well: the factor captions are read as numbers.
 */
#include <cmath>
#include <string>

#include "feed_spindle_transfer.h"
#include "fw/control_names.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "pm/font.h"
#include "pm/page.h"

namespace feed_spindle_transfer {

// Defined in form1.cpp and not declared in the shared header, so a change of its signature has to
// be made here too.
void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// The input column right of the drawing area; the value boxes hold the
// longest number the window writes back (E notation).
constexpr double kLeft = 206, kRowsTop = 12, kRowPitch = 5.3;
constexpr double kCaptionWidth = 36, kUnitWidth = 17;

// Input rows 0..17: caption, default (the box's design text) and unit.
// clang-format off
constexpr fw::InputTableRow kInputRows[] = {
    {"項目",                 "数値",  "単位"},
    {" ﾃ-ﾌﾞﾙ 質量",          "60",    "kg"},
    {" ﾜ-ｸ   質量",          "20",    "kg"},
    {" ｽﾄﾛ-ｸ",               "1000",  "mm"},
    {" 最高速度",            "1000",  "mm/s"},
    {" 加速時間",            "0.15",  "sec"},
    {" 減速時間",            "0.15",  "sec"},
    {" 毎分往復回数",        "8",     "opm"},
    {" ﾊﾞｸﾗｯｼｭ max",         "0.15",  "mm"},
    {" 位置決め精度",        "0.3",   "mm"},
    {" 繰返し位置決め精度",  "0.1",   "mm"},
    {" 最小送り量",          "0.020", "mm/ﾊﾟﾙｽ"},
    {" 寿命時間",            "30000", "hr"},
    {" 駆動ﾓ-ﾀ 回転数",      "3000",  "rpm"},
    {" ﾓ-ﾀ慣性ﾓ-ﾒﾝﾄ",        "0.001", "kg*m^2"},
    {" 減速比",              "1",     "-"},
    {" 案内面 摩擦係数",     "0.01",  "-"},
    {" 案内面 抵抗",         "15",    "N"},
};
// clang-format on

void addInputRows(pm::Page& p) {
    // The row order carries meaning: kRanges, kHintRows, refused and readDuty in form1.cpp address
    // the rows by number. Inserting a row means renumbering them all.
    fw::addInputTable(p, kInputRows,
                      {.left = kLeft,
                       .top = kRowsTop,
                       .captionWidth = kCaptionWidth,
                       .valueWidth = std::ceil(fw::keta8BoxWidth(pm::FontSpec{}.size)),
                       .unitWidth = kUnitWidth,
                       .pitch = kRowPitch,
                       .centredHeading = true});
}

// A frame with its options one under the other; the option index is
// first + k.
void addOptionFrame(pm::Page& p, const char* frame, int frameIndex, const char* caption, double left, double top,
                    double width, const char* option, int first, std::initializer_list<const char*> captions) {
    constexpr double kOptionPitch = 4.5;
    auto& f = p.add(ControlKind::Frame, frame, frameIndex);
    f.setText(caption);
    // The height follows the number of options: two give 5 + 9 = 14, six give 5 + 27 = 32.
    f.move(left, top, width, 5 + kOptionPitch * static_cast<double>(captions.size()));
    int k = 0;
    for (const char* text : captions) {
        auto& o = p.add(ControlKind::OptionButton, option, first + k);
        o.setText(text);
        // The option belongs to the frame, and the position in the next line counts from the
        // frame's corner, not the page's.
        o.setContainer(frame, frameIndex);
        o.move(2, 4.5 + kOptionPitch * k, width - 4, 4.5);
        ++k;
    }
}

void addFrames(pm::Page& p) {
    // Right of the printed header's date (x 5 to 7.8, y 9 to 18), which stays
    // drawn on the page after printing.
    addOptionFrame(p, "fraTyp", -1, "搬送 タイプ", 8, 14, 33, "optTyp", 1, {"水平 搬送", "垂直 搬送"});
    // The option indexes 1 to 3 are stored unchanged as state.siji and passed on as the duty's
    // support.
    addOptionFrame(p, "fraSiji", -1, "支持方法", 45, 14, 36, "optSiji", 1, {"固定-自由", "固定-支持", "固定-固定"});
    // Options 1 to 3 of this frame select the factor frame of the same number, so conditions and
    // factor frames have to stay in step.
    addOptionFrame(p, "fraEf", 0, "使用条件", 5, 38, 46, "optEf", 1,
                   {"衝撃のない円滑運動", "普通の運動", "衝撃のある運動"});
    // Frames 2 and 3 take the top of frame 1 at load.
    addOptionFrame(p, "fraEf", 1, "荷重係数", 55, 38, 26, "optEf", 4, {"1", "1.1", "1.2"});
    addOptionFrame(p, "fraEf", 2, "荷重係数", 55, 70, 26, "optEf", 7, {"1.3", "1.4", "1.5"});
    // These six options take indexes 10 to 15 and so end at kLastFactor; a further one would be
    // missed by the loops that clear and read the factors.
    addOptionFrame(p, "fraEf", 3, "荷重係数", 55, 90, 26, "optEf", 10, {"1.6", "1.7", "1.8", "1.9", "2", "2.5"});
    // Hidden until optEf_Click shows the one that fits the chosen condition.
    for (int k = 1; k <= 3; ++k) p.find("fraEf", k)->setVisible(false);
}

void addButtonsAndLabels(pm::Page& p) {
    // Below the heading and the 17 rows: 12 + 5.3 * 18 + 3 = 110.4.
    const double top = kRowsTop + kRowPitch * 18 + 3;
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(kLeft, top, 24, 7);
    // Inp_Chk_Next shows this button once every answer is in.
    calc.setVisible(false);
    auto& details = p.add(ControlKind::CommandButton, "cmdShousai");
    details.setText("詳細 表示");
    details.move(kLeft + 30, top, 30, 7);
    details.setVisible(false);
    const char* const fixed[] = {"J = 慣性ﾓ-ﾒﾝﾄ (kg*m^2)", "軸端長さ = 5 * 軸外径"};
    for (int k = 1; k <= 2; ++k) {
        auto& l = p.add(ControlKind::Label, names::lblRes, k);
        l.setText(fixed[k - 1]);
        l.setAutoSize(true);
        l.setTransparent(true);
        // The labels stand at 121.4 and 126.4, below the buttons, which end at 117.4.
        l.move(kLeft, top + 6 + 5 * k);
    }
    fw::addUseColumn(p, 50, 1, 80, 2);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addFrames(p);
    addInputRows(p);
    addButtonsAndLabels(p);
    // Comes to 132.4, which leaves room for the second label above it.
    fw::addReferenceBox(p, kLeft, kRowsTop + kRowPitch * 18 + 25, 60);
    fw::addHintTimer(p, 2000, false);
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力", "       Sample(水平搬送)", "       Sample 2(垂直搬送)", "　     Read Me",
        "       印刷", "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
    // Connected last, when the controls have been added.
    wireHandlers(p);
}

}  // namespace

// The page receives design as a function; the start-up steps in form1.cpp run later, on its Load
// event.
pm::Page Form1("Form1", design);

}  // namespace feed_spindle_transfer
