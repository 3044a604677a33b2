/*
 * Builds the main input window and connects its events to the functions that do the work. The
 * design step adds the input rows, the mounting choice, the load editor, the buttons and the menu;
 * the handlers are attached after that. The Load event runs startUp, which hands the framework the
 * row defaults and Restart_Input as its reset. Enter in an input row goes to inputRowEnter and in
 * a load box to loadBoxEnter, while the buttons lead to calculation, further loads or the diagram
 * window. The control index ties the parts together: row i here is the same i that inputRowEnter
 * checks and stores.
 */
#include <string>
#include <string_view>

#include "axle_multiload_sizer.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "section_selection/load_editor.h"
#include "shaft_selection.h"
#include "value_pages/value_pages.h"

namespace axle_multiload_sizer {
namespace {

using pm::ControlKind;
namespace section_names = section_selection::names;

// One option per possible line of the load list. Print_Fuka walks the indices 1 to 50 to show or
// hide them, and Restart_Input clears as many rows of E_, so the three numbers belong together.
constexpr int kCutOptions = 50;

// Layout and default of one input row; the position in kRows is the control index. Lengths are in
// millimetres, measured from the page's corner or, for a framed row, from the frame's corner.
struct Row {
    const char* caption;
    const char* value;  // the default, taken into Inp_Def by Form_Ini
    const char* unit;
    double captionLeft, valueLeft, top;
    const char* frame;  // "" on the page
};
// Rows 1..3 stand under the three segments of the layout figure, the
// torque beside them, the limits in their two frames.
// clang-format off
constexpr Row kRows[] = {
    {"",             "",     "",       0,    0,    0,    ""},
    {"支点左長さmm", "100",  "",       21,   24,   23,   ""},
    {"支点間距離mm", "2000", "",       49.5, 51.5, 23,   ""},
    {"支点右長さmm", "200",  "",       78.5, 79.5, 23,   ""},
    {"ﾄﾙｸ N*m",      "500",  "",       21,   44,   36,   ""},
    {"応力",         "140",  "N/mm^2", 2,    22,   4,    "fraMax"},
    {"撓み",         "5",    "mm",     2,    22,   9.5,  "fraMax"},
    {"捻れ角",       "2",    "deg/m",  2,    22,   15,   "fraMax"},
    {"指定位置",     "50",   "mm",     2,    22,   4,    "fraKq"},
    {"撓みmax",      "5",    "mm",     2,    22,   9.5,  "fraKq"},
    {"傾斜角max",    "0.01", "rad",    2,    22,   15,   "fraKq"},
};
// clang-format on

void addFrame(pm::Page& p, std::string_view name, const char* caption, double left, double top, double width,
              double height) {
    auto& f = p.add(ControlKind::Frame, std::string(name));
    f.setText(caption);
    f.move(left, top, width, height);
}

// In the two 51 mm frames: the value box, then the unit box wide enough
// for "N/mm^2" at size 8 inside its margins.
constexpr double kFramedValueWidth = 18.5, kUnitWidth = 10.3;

// Entry 0 of kRows is a blank filler, so the loop starts at 1 and the table index equals the
// control index. The frames are added first because the rows name them as their containers.
void addInputRows(pm::Page& p) {
    addFrame(p, "fraMax", "許容値", 4, 43, 51, 21);
    addFrame(p, "fraKq", "指定位置の撓み,傾斜角", 57, 43, 51, 21);
    for (int i = 1; i <= 10; ++i) {
        const Row& r = kRows[i];
        const bool inFrame = *r.frame != 0;
        // The three lengths have their value box 5.5 below the caption, so a top of 23 gives 28.5.
        // The other rows have both on one line.
        const bool underFigure = i <= 3;
        auto& caption = p.add(ControlKind::TextBox, section_names::txmInp, i);
        caption.setText(r.caption);
        caption.setBorderless(true);
        if (inFrame) caption.setContainer(r.frame);
        caption.move(r.captionLeft, r.top, underFigure ? 26 : 20, 5);
        auto& value = p.add(ControlKind::TextBox, section_names::txtInp, i);
        value.setText(r.value);
        value.setAlign(pm::TextAlign::Right);
        if (inFrame) value.setContainer(r.frame);
        value.move(r.valueLeft, underFigure ? r.top + 5.5 : r.top, inFrame ? kFramedValueWidth : 20, 5);
        // Tab order follows the row number, 1 to 10; the load boxes continue from 21, so the
        // editor comes after the rows.
        value.setTabIndex(i);
        // Rows on the page carry their unit in the caption, so a separate unit box is made for
        // framed rows alone.
        if (!inFrame) continue;
        auto& unit = p.add(ControlKind::TextBox, section_names::txdInp, i);
        unit.setText(r.unit);
        unit.setBorderless(true);
        unit.setContainer(r.frame);
        // The unit box begins where the value box ends: 22 + 18.5 = 40.5, and with its width of
        // 10.3 it ends at 50.8, just inside the 51 mm frame.
        unit.move(r.valueLeft + kFramedValueWidth, r.top, kUnitWidth, 5);
        unit.setFontSize(8);
    }
}

// Option 1 is horizontal and option 2 vertical. Restart_Input preselects 1, and inputRowEnter
// refuses to go past the first row while neither is set.
void addMounting(pm::Page& p) {
    addFrame(p, "fraTyp_Set", "取付方向", 72, 34, 34, 9);
    const char* captions[] = {"水平", "垂直"};
    for (int k = 1; k <= 2; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optTyp_Set", k);
        o.setText(captions[k - 1]);
        o.setContainer("fraTyp_Set");
        o.move(2 + 16 * (k - 1), 3.5, 14, 4.5);
    }
    auto& note = p.add(ControlKind::Label, "lblTyp_Set");
    note.setText("取付方向 が垂直の時は 垂直のﾎﾞﾀﾝを ｸﾘｯｸして下さい");
    note.setAutoSize(true);
    note.setTransparent(true);
    note.setFontSize(8);
    note.move(5, 66);
}

// The load editor stands where the result tables come once calculated.
void addLoadEditor(pm::Page& p) {
    addFrame(p, section_names::fraTyp, "負荷 ﾀｲﾌﾟ", 115, 20, 26, 13);
    const char* kinds[] = {"集中  負荷", "等分布負荷"};
    // The option's index becomes Load_Kind through chooseKind: 1 is a point load, 2 a uniform
    // load. Changing the order of the captions would change what is stored with a load.
    for (int k = 1; k <= 2; ++k) {
        auto& o = p.add(ControlKind::OptionButton, section_names::optTyp, k);
        o.setText(kinds[k - 1]);
        o.setContainer(section_names::fraTyp);
        o.setFontSize(9);
        o.move(2, 3.5 + 4.3 * (k - 1), 22, 4);
    }
    addFrame(p, section_names::fraInp_E, "負荷", 145, 20, 50, 27);
    for (int j = 1; j <= 4; ++j) {
        const double top = 4 + 5.5 * (j - 1);
        auto& caption = p.add(ControlKind::TextBox, section_names::txmInp_E, j);
        // Captions 1 to 3 depend on the load kind and stay blank until chooseKind writes them; the
        // angle's caption is the same for both kinds.
        caption.setText(j == 4 ? "負荷角度 deg" : "");
        caption.setBorderless(true);
        caption.setContainer(section_names::fraInp_E);
        caption.move(2, top, 24, 5);
        auto& box = p.add(ControlKind::TextBox, section_names::txtInp_E, j);
        box.setAlign(pm::TextAlign::Right);
        box.setContainer(section_names::fraInp_E);
        box.move(27, top, 20, 5);
        box.setTabIndex(20 + j);
    }
    auto& note = p.add(ControlKind::TextBox, "txtmFukaichi");
    note.setBorderless(true);
    note.setFontSize(9);
    note.move(115, 49, 80, 5);
    // Hidden until chooseKind has written the text that fits the chosen kind.
    note.setVisible(false);
}

// The buttons start hidden and are shown when the input has come far enough for them; cmdCalc, for
// example, appears once a load has been appended.
void addCommands(pm::Page& p) {
    auto button = [&p](std::string_view name, const char* caption, double left, double top, double width) {
        auto& b = p.add(ControlKind::CommandButton, std::string(name));
        b.setText(caption);
        b.move(left, top, width, 6);
        b.setVisible(false);
    };
    button(section_names::cmdCalc, "材料選定", 115, 56, 24);
    // A millimetre under the sketch's length dimension, whose arrowheads
    // reach 109.4 when thirty loads are stacked over the shaft.
    button("cmdAdd", "負荷追加", 15, 110, 24);
    button("cmdForm2", "指定材での応力と撓み作図 ", 42, 110, 52);
    fw::addCutUseColumn(p, kCutOptions, 3, 10, 130);
    // Under the results, right of a page of the load list.
    value_pages::addPageControls(p, 110, 170);
    // These two get neither a position nor a visible state here; they exist so that code looking
    // them up by name finds a control.
    for (auto [name, caption] : {std::pair{"cmdDraw", "作図"}, std::pair{"cmdPause", "Pause"}}) {
        auto& b = p.add(ControlKind::CommandButton, name);
        b.setText(caption);
        b.setVisible(false);
    }
    // The guide's lower lines go after a while, as in the beam windows.
    fw::addHintTimer(p, 2000, true);
    fw::addReferenceBox(p, 115, 150, 90);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addInputRows(p);
    addMounting(p);
    addLoadEditor(p);
    addCommands(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",   "       再入力", "       Sample", "       Read Me",
                                       "       印刷", "       終了",   "       Test"};
    fw::addMenu(p, section_names::mnu_Form1, menu);
}

// Restart_Input is handed over as the reset step and not called here. The settings give ten input
// rows with defaults and four load boxes, the same counts that the loops in inputRowEnter and
// loadBoxEnter rely on.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    fw::rowsWithDefaults(10);
                                    fw::nInp_E = 4;
                                },
                            .title = std::string("材料力学") + "( SI 単位 )",
                            .reset = Restart_Input,
                        });
}

void openDiagrams() {
    // The current page is switched before the diagram window opens, so that its Load handler
    // already finds Form3 there; Restart_Input sets it back to Form1.
    fw::PubObj = &Form3;
    Form3.show();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    // The handlers outlive this call, so they capture a pointer to the page by value and not the
    // reference parameter. The page itself is the namespace-scope Form1.
    pm::Page* page = &p;
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    p.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(p, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    p.on(pm::Event::GotFocus, section_names::txtInp_E, [](int j) { loadBoxGotFocus(j); });
    p.on(pm::Event::LostFocus, section_names::txtInp_E, [](int j) { loadBoxLostFocus(j); });
    p.onKey(section_names::txtInp_E, [command](int j, int& key) {
        // Other keys go through to the box unchanged. Enter is set to 0 first, so the box does not
        // also take it as typed input, and then starts the entry check.
        if (key != pm::kKeyEnter) return;
        key = 0;
        command([j] { loadBoxEnter(j); });
    });
    // Choosing a direction puts the focus in row 1, where the next Enter checks that a direction
    // is set.
    p.on(pm::Event::Click, "optTyp_Set", [page](int) {
        if (pm::Control* first = page->find(section_names::txtInp, 1)) page->setFocus(*first);
    });
    p.on(pm::Event::Click, section_names::optTyp, [command](int k) { command([k] { chooseKind(k); }); });
    p.on(pm::Event::Click, section_names::cmdCalc, [command](int) { command(Calc); });
    p.on(pm::Event::Click, "cmdAdd", [command](int) { command(addLoad); });
    p.on(pm::Event::Click, "cmdForm2", [command](int) { command(openDiagrams); });
    p.on(pm::Event::Click, section_names::optCut, [command](int i) { command([i] { cutLoad(i); }); });
    p.on(pm::Event::Click, "optPrint", [command](int i) {
        command([i] {
            // The option is looked up and tested when the command runs, and the page turns only if
            // it is still selected.
            if (pm::Control* o = Form1.find("optPrint", i); o && o->value() != 0) turnLoadPage(i);
        });
    });
    p.on(pm::Event::Click, section_names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
    p.on(pm::Event::Timer, section_names::Timer1, [](int) { fw::Sousa_Hide_5(); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace axle_multiload_sizer
