/*
 * Builds the window of the given-dimension linkage: a table of input rows, the step, wait and draw
 * choices, and the events that set them to work. The page's design callback first lays out the
 * controls, then ties them to handlers. Load runs the start-up sequence, the calc button goes
 * through the window's command runner to Multi_Given, and a step or wait option fills its box
 * before starting the same calculation. Controls are found again by name and index, so those used
 * here must agree with the ones the handlers look up.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "multibar_given_dims.h"
#include "multibar_windows/main_window.h"
#include "multibar_windows/shared.h"
#include "program.h"

namespace multibar_given_dims {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// One line of the input table. Its position in kInputRows is its control index, and
// linkageFromRows reads the dimensions by that index, so reordering rows feeds values to the wrong
// lengths.
struct Row {
    const char* caption;
    const char* value;  // the default, taken into Inp_Def by Form_Ini
    const char* unit;
    double top;
};
// clang-format off
constexpr Row kInputRows[] = {
    {"項目",     "数値",  "単位", 9.3},
    {" uAB",     "-300",  "mm",  14.8},
    {" vAB",     "197",   "mm",  20.4},
    {" uBC",     "108",   "mm",  27.8},
    {" vBC",     "685",   "mm",  33.3},
    {" uCD",     "355",   "mm",  40.7},
    {" vCD",     "641",   "mm",  46.3},
    {" cA1",     "98",    "mm",  53.7},
    {" cB2",     "145",   "mm",  61.1},
    {" cB3",     "128",   "mm",  66.7},
    {" cC4",     "97",    "mm",  74.1},
    {" cC5",     "407",   "mm",  79.6},
    {" cC8",     "188",   "mm",  85.2},
    {" cD7",     "303",   "mm",  92.6},
    {" c12",     "350",   "mm", 100.0},
    {" c34",     "600",   "mm", 105.6},
    {" c45",     "387",   "mm", 111.1},
    {" c56",     "325",   "mm", 116.7},
    {" c67",     "310",   "mm", 122.2},
    {" c78",     "439",   "mm", 127.8},
    {" a2B3",    "147.4", "deg", 135.2},
    {" cP5",     "400",   "mm", 142.6},
    {" Ao5P_S",  "-4",    "deg", 148.2},
};
// clang-format on

void addRows(pm::Page& p) {
    // Row 0 is the heading, so the loop runs to kRows inclusive and the table needs kRows + 1
    // entries, 23 for 22 dimensions.
    for (int i = 0; i <= kRows; ++i) {
        const Row& r = kInputRows[i];
        auto& caption = p.add(ControlKind::TextBox, names::txmInp, i);
        caption.setText(r.caption);
        caption.move(14.8, r.top, 18.5, 5.3);
        auto& value = p.add(ControlKind::TextBox, names::txtInp, i);
        value.setText(r.value);
        value.setAlign(pm::TextAlign::Right);
        value.move(33.3, r.top, 20.4, 5.3);
        // The heading's value box gets no tab index here; the dimensions take 1 to 22 in table
        // order.
        if (i > 0) value.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, names::txdInp, i);
        unit.setText(r.unit);
        unit.move(53.7, r.top, 9, 5.3);
    }
}

// A frame of options at (left, top), its heading label and option texts.
void optionFrame(pm::Page& p, const char* frame, const char* caption, const char* option, int first, double left,
                 double top, std::initializer_list<const char*> options, double startY = 1.5, double width = 22) {
    auto& f = p.add(ControlKind::Frame, frame);
    f.setText(caption);
    // Options 3.8 mm apart, so the frames leave room for the box headers
    // below them.
    f.move(left, top, width, startY + 4.5 + 3.8 * static_cast<double>(options.size()));
    // The control index starts at first while the height counts from zero: with startY 1.5 the
    // seven wait options sit at 5.3 to 28.1 mm inside a frame 32.6 mm high.
    int k = first;
    for (const char* text : options) {
        auto& o = p.add(ControlKind::OptionButton, option, k);
        o.setText(text);
        o.setContainer(frame);
        o.move(2, startY + 3.8 * (k - first + 1), width - 4, 3.8);
        ++k;
    }
}

// The heading stands 4.5 mm above the box, so top must leave that much room: the wait frame ends
// at 61.1 + 32.6 = 93.7, just where the heading of txtWait at 98.2 begins.
void valueBox(pm::Page& p, const char* name, const char* heading, double top, const char* text) {
    auto& h = p.add(ControlKind::Label, std::string("lbl") + name);
    h.setText(heading);
    h.setAutoSize(true);
    h.move(64.8, top - 4.5);
    auto& b = p.add(ControlKind::TextBox, name);
    b.setText(text);
    b.setAlign(pm::TextAlign::Right);
    b.move(64.8, top, 16, 5.3);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addRows(p);
    // The texts are only shown; the handler takes the value from kSteps by index, so both lists
    // must keep the same order. The larger startY leaves room for the label inside the frame.
    optionFrame(p, "fraStep", "ｸﾗﾝｸ角", "optStep", 1, 64.8, 7.4, {" 10", " 20", " 30", " 60", " 90", "180", "360"},
                5.5);
    auto& stepLabel = p.add(ControlKind::Label, "lblStepDeg");
    stepLabel.setText("ｽﾃｯﾌﾟ deg");
    stepLabel.setAutoSize(true);
    stepLabel.setContainer("fraStep");
    stepLabel.move(2, 4);
    // Left blank, the step box still gives a run: 73 positions, which is 5 degrees a step with
    // both ends counted.
    valueBox(p, "txtStep", "ｽﾃｯﾌﾟ(deg)", 51.9, "");
    optionFrame(p, "fraWait", "待ち時間", "optWait", 1, 64.8, 61.1,
                {" 0.2", " 0.5", " 1 秒", " 2 秒", " 5 秒", "10 秒", "20 秒"});
    valueBox(p, "txtWait", "待ち時間", 98.2, "1");
    // Indexed from 0, because optDraw_Click takes 1 as all steps and anything else as one step.
    optionFrame(p, "fraDraw", "表示", "optDraw", 0, 168.5, 7.4, {"1ｽﾃﾌﾟずつ", "全ｽﾃｯﾌﾟ"}, 1.5, 28);
    multibar_windows::addCommandControls(p);
}

void startUp() {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = multibar_windows::kTitle,
                            .reset = Reset_Given,
                        });
}

void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", [](int) { fw::Run_Sequence(startUp); });
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::Click, names::cmdCalc, [](int) { command(Multi_Given); });
    multibar_windows::onOptionSet(p, "optStep", optStep_Click);
    multibar_windows::onOptionSet(p, "optWait", optWait_Click);
    // The draw mode acts at once: the running revolution takes it at its
    // next step.
    p.on(pm::Event::Click, "optDraw", [](int k) { optDraw_Click(k); });
    multibar_windows::wireCommonEvents(p, menu);
}

}  // namespace

// Defined last because it needs designWithHandlers; the functions above reach it through the
// header's extern declaration.
pm::Page Form1("Form1", designWithHandlers);

}  // namespace multibar_given_dims
