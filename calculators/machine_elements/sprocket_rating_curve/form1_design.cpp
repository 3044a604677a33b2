/*
 * Builds the rating curve window: option groups for the chain, the strands and the speed step, two
 * vertical bars for teeth and speed, the result labels, a set of hidden controls and the menu.
 * Small helpers add one control each, and design() puts the groups together and connects the
 * handlers last. The other code finds these controls by name and index, so both must stay as they
 * are when the layout changes.
 */
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/guidance.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/window_handlers.h"
#include "pm/page.h"
#include "sprocket_rating_curve.h"

namespace sprocket_rating_curve {

void wireHandlers(pm::Page& form);

namespace {

using pm::ControlKind;
namespace names = fw::names;

// Vertical distance between options; each is 4 high, which leaves a gap of 0.4.
constexpr double kOptionPitch = 4.4;

pm::Control& addFrame(pm::Page& p, const char* name, const char* caption, double left, double top, double width,
                      double height) {
    auto& frame = p.add(ControlKind::Frame, name);
    frame.setText(caption);
    frame.move(left, top, width, height);
    return frame;
}

// The position is relative to the frame: the callers pass small offsets such as 2 and 4, while the
// frames themselves stand at page positions.
pm::Control& addOption(pm::Page& p, const char* name, int index, const char* frame, const char* caption, double left,
                       double top, double width) {
    auto& o = p.add(ControlKind::OptionButton, name, index);
    o.setText(caption);
    o.setContainer(frame);
    o.move(left, top, width, 4);
    return o;
}

pm::Control& addLabel(pm::Page& p, const char* name, int index, const char* caption, double left, double top) {
    auto& l = p.add(ControlKind::Label, name, index);
    l.setText(caption);
    l.setAutoSize(true);
    l.setTransparent(true);
    l.move(left, top);
    return l;
}

// Chain Nos 25 to 240 in two columns, none set.
void addChainNos(pm::Page& p) {
    static const char* const captions[] = {" 25", " 35", " 40", " 50", " 60", " 80", "100",
                                           "120", "140", "160", "180", "200", "240"};
    addFrame(p, "fraNo", "呼び番号", 15, 20, 32, 37);
    for (int i = 1; i <= 13; ++i) {
        // Options 1 to 7 fill the left column and 8 to 13 the right one. Option 8, "120", gets row
        // 0 and so stands beside " 25"; option 7 gets row 6, at 4 + 4.4 * 6 = 30.4, still inside
        // the frame's height of 37.
        const int row = i <= 7 ? i - 1 : i - 8;
        addOption(p, "optNo", i, "fraNo", captions[i - 1], i <= 7 ? 2 : 17, 4 + kOptionPitch * row, 13);
    }
}

// Strands 1 to 6, one strand set.
void addStrands(pm::Page& p) {
    static const char* const captions[] = {"1", "2", "3", "4", "5", "6"};
    addFrame(p, "fraRetu", "列数", 52, 20, 14, 31);
    for (int i = 1; i <= 6; ++i) {
        auto& o = addOption(p, "optRetu", i, "fraRetu", captions[i - 1], 2, 4 + kOptionPitch * (i - 1), 10);
        // The calculation looks for the set option and gets 0 strands when there is none, so one
        // is set from the start.
        if (i == 1) o.setValue(1);
    }
}

// A vertical bar: its top value is Min, its bottom value Max. Labels: (0)
// and (1) the heading above it, (4) its top value, (2) its value and (3)
// its bottom value on its right.
struct Bar {
    const char* bar;
    const char* labels;
    const char* heading2;
    double left;
    int top, bottom, start, smallStep, largeStep;
    const char* topCaption;
    const char* bottomCaption;
};

// The start value must lie between bottom and top: 9 in 9 to 45 for the teeth, 50 in 5 to 1000 for
// the speed. Min is the larger number, so moving the bar up raises the value.
void addBar(pm::Page& p, const Bar& b) {
    auto& bar = p.add(ControlKind::VScrollBar, b.bar);
    bar.move(b.left + 2, 27, 5, 30);
    bar.setMin(b.top);
    bar.setMax(b.bottom);
    bar.setSmallChange(b.smallStep);
    bar.setLargeChange(b.largeStep);
    bar.setValue(b.start);
    addLabel(p, b.labels, 0, "小ｽﾌﾟﾛｹｯﾄ", b.left, 18);
    addLabel(p, b.labels, 1, b.heading2, b.left, 22);
    addLabel(p, b.labels, 4, b.topCaption, b.left + 8, 27);
    // Left empty here; showTeeth and showSpeed write the current value into it.
    addLabel(p, b.labels, 2, "", b.left + 8, 40).setForeColor(0xFF0000);
    addLabel(p, b.labels, 3, b.bottomCaption, b.left + 8, 53);
}

// How far one click on the speed arrows moves: 1, 5 (set), 10 or 50 rpm.
void addSpeedSteps(pm::Page& p) {
    static const char* const captions[] = {" 1 回転ごと", " 5 回転ごと", "10 回転ごと", "50 回転ごと"};
    addFrame(p, "fraVsc", "回転速度変更", 135, 20, 28, 23);
    for (int i = 0; i <= 3; ++i) {
        auto& o = addOption(p, "optVsc", i, "fraVsc", captions[i], 2, 4 + kOptionPitch * i, 24);
        // Step 5 is set to agree with the speed bar's first small step of 5.
        if (i == 1) o.setValue(1);
    }
}

// Label 0 takes the strand count and label 1 the capacity PM. Both stay hidden until showResults
// has text for them.
void addResults(pm::Page& p) {
    const pm::Colour colours[] = {0xFF0000, 0x0000FF};
    for (int i = 0; i <= 1; ++i) {
        auto& l = addLabel(p, "lblRes", i, "", 135, 47 + 6 * i);
        l.setForeColor(colours[i]);
        l.setFontSize(11);
        l.setFontBold(true);
        l.setVisible(false);
    }
}

// Controls the window carries but never shows: 計算 (the reset and every
// calculation hide it), 作図, the pause button, the display-time frame and
// the adopt buttons.
void addUnusedControls(pm::Page& p) {
    // Kept on the page although hidden, because Calc_PM and the handlers refer to some of these
    // controls by name.
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(170, 20, 18, 6);
    calc.setVisible(false);
    auto& draw = p.add(ControlKind::CommandButton, names::cmdDraw);
    draw.setText("作図");
    draw.move(170, 28, 18, 6);
    draw.setVisible(false);
    fw::addPauseButton(p, {.left = 190, .top = 20, .click = [] { fw::cmdPause_Click(Form1); }});
    fw::addPauseLabel(p, {.left = 190, .top = 28});
    fw::addDisplayTimeOptions(p, {.left = 176, .top = 36, .captions = {" 0.1", " 0.5", " 1", " 3", " 5"}});
    auto& use = addLabel(p, names::lblUse.c_str(), -1, "採用", 22, 96);
    use.setVisible(false);
    fw::addRowOptions(p, names::optUse, 50, 24, 96);
    fw::addHintTimer(p, 100, false);
}

// The handlers are connected after every control has its start value, so setting those values does
// not start a calculation on a half-built page.
void design(pm::Page& p) {
    fw::designMainWindow(p);
    addChainNos(p);
    addStrands(p);
    addBar(p, {.bar = "vscZ",
               .labels = "lblZ",
               .heading2 = "歯数",
               .left = 72,
               .top = 45,
               .bottom = 9,
               .start = 9,
               .smallStep = 1,
               .largeStep = 1,
               .topCaption = "max 45",
               .bottomCaption = "min 9"});
    // The two captions hold only until a calculation: takeChain then writes the chosen chain's
    // Nmax into label 4 and its Nmin into label 3.
    addBar(p, {.bar = "vscN",
               .labels = "lblN",
               .heading2 = "回転速度 (rpm)",
               .left = 100,
               .top = 1000,
               .bottom = 5,
               .start = 50,
               .smallStep = 5,
               .largeStep = 10,
               .topCaption = "max 1000",
               .bottomCaption = "min 5"});
    addSpeedSteps(p);
    addResults(p);
    addUnusedControls(p);
    fw::addReferenceBox(p, 15, 62, 100);
    // The order must match the commands in menu(): after the heading at 0, 再入力 is entry 1 and Read
    // Me entry 2. The blank caption is entry 5, which has no command, and "." is entry 6, the
    // coefficient list.
    static const char* const menu[] = {
        "(ﾒﾆｭ-ﾊﾞｰ)", "       再入力", "　     Read Me", "       印刷", "       終了", "                      ", "."};
    fw::addMenu(p, names::mnu_Form1, menu);
    wireHandlers(p);
}

}  // namespace

pm::Page Form1("Form1", design);

}  // namespace sprocket_rating_curve
