/*
 * Lays out the window and ties its events to the routines that take input, calculate and print.
 * Form1 is constructed with designWithHandlers, which first places the controls through design and
 * then registers the handlers. Clicks and the Enter key go through the fw window runners, while
 * focus changes call their routines directly. Loading runs startUp, which sets the row counts and
 * names Inp_Clear as the reset. Control names and indexes are the link to the other routines,
 * which find each control by them.
 */
#include <functional>
#include <string>
#include <string_view>

#include "coaxial_disc_stack.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/page_design.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "program.h"
#include "value_pages/value_pages.h"
#include "swivel_inertia/materials.h"

namespace coaxial_disc_stack {
namespace {

using pm::ControlKind;
namespace names = fw::names;

// The material frame: the shared materials, then a typed specific gravity.
void addMaterials(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, "fraZ");
    frame.setText("部品 材質");
    frame.setFontUnderline(true);
    frame.move(5, 12, 36, 62);
    // Options beyond the material table carry the caption for a typed specific gravity. The input
    // routines look for that option at index 14, so the two agree as long as the table holds 13
    // materials.
    for (int k = 1; k <= 14; ++k) {
        auto& o = p.add(ControlKind::OptionButton, "optZ", k);
        o.setText(k <= swivel_inertia::kMaterialCount ? swivel_inertia::kMaterials[k].caption : "比重指定");
        o.setContainer("fraZ");
        o.setFontSize(9);
        // Options stand 3.8 mm apart and are 3.6 mm high, which leaves 0.2 mm between neighbours.
        o.move(2, 4 + 3.8 * (k - 1), 30, 3.6);
    }
    auto& label = p.add(ControlKind::Label, "lblEw");
    label.setText("比重");
    label.setContainer("fraZ");
    label.setFontSize(9);
    // Under the last option (53.4 to 57 mm), clear of it.
    label.move(3, 58.1, 9, 3.6);
    // Holds the specific gravity in use, whether filled from the table or typed. rowEnter reads
    // the part's value from this text, so an empty box blocks new parts. It ends at 57.1 + 4.6 =
    // 61.7 mm, just inside the 62 mm frame.
    auto& box = p.add(ControlKind::TextBox, "txtEw");
    box.setAlign(pm::TextAlign::Right);
    box.setContainer("fraZ");
    box.move(13, 57.1, 18, 4.6);
}

// The four value rows under their header row 0. The frame ends where the
// delete options of the part table begin (x 46): captions and units at
// 8 pt leave the values the most room, where an 8-digit value shows at the
// box's own size and an E-notation one written smaller (setRowText).
void addRows(pm::Page& p) {
    auto& frame = p.add(ControlKind::Frame, names::fraInp_E);
    frame.setText("位置、寸法");
    frame.move(1, 76, 45, 34);
    constexpr double kCaptionLeft = 1, kCaptionWidth = 20, kValueWidth = 16.3, kUnitWidth = 7.2;
    // The columns start at 1, 21 and 37.3 mm and the last ends at 44.5 mm, inside the 45 mm frame.
    // Widening one takes room from another.
    constexpr double kValueLeft = kCaptionLeft + kCaptionWidth, kUnitLeft = kValueLeft + kValueWidth;
    const char* captions[] = {"項目", " X 左端位置", " D 外径", " d 内径", " 長さ or 板厚"};
    for (int i = 0; i <= 4; ++i) {
        // Row 4 starts at 4 + 5.6 x 4 = 26.4 mm and ends at 31.6 mm, within the frame's 34 mm.
        const double top = 4 + 5.6 * i;
        auto& caption = p.add(ControlKind::TextBox, names::txmInp_E, i);
        caption.setText(captions[i]);
        caption.setFontSize(8);
        caption.setContainer(names::fraInp_E);
        caption.move(kCaptionLeft, top, kCaptionWidth, 5.2);
        auto& value = p.add(ControlKind::TextBox, names::txtInp_E, i);
        if (i == 0) value.setText("数値");
        value.setAlign(pm::TextAlign::Right);
        value.setContainer(names::fraInp_E);
        value.move(kValueLeft, top, kValueWidth, 5.2);
        // Box 0 is the column heading, so it gets no place in the tab order here.
        if (i > 0) value.setTabIndex(i);
        auto& unit = p.add(ControlKind::TextBox, "txdInp_E", i);
        unit.setText(i == 0 ? "単位" : "mm");
        unit.setFontSize(8);
        unit.setContainer(names::fraInp_E);
        unit.move(kUnitLeft, top, kUnitWidth, 5.2);
    }
}

void addCommands(pm::Page& p) {
    auto& calc = p.add(ControlKind::CommandButton, names::cmdCalc);
    calc.setText("計算");
    calc.move(10, 112, 22, 7);
    // Hidden until there is something to calculate: rowEnter shows it once a part is in the list,
    // and Calc hides it again.
    calc.setVisible(false);
    auto& cut = p.add(ControlKind::Label, names::lblCut);
    cut.setText("削除");
    cut.setAutoSize(true);
    cut.setTransparent(true);
    cut.setFontSize(8);
    cut.move(42, 66);
    cut.setVisible(false);
    // One option for each possible part, all made at the same spot and hidden. Printing the table
    // moves those of the page shown to their rows, so the index is the part's number in the list
    // and not its row on the page.
    for (int i = 1; i <= swivel_inertia::kMaxParts; ++i) {
        auto& o = p.add(ControlKind::OptionButton, names::optCut, i);
        o.move(46, 66, 4, 3.5);
        o.setVisible(false);
    }
    p.add(ControlKind::Timer, names::Timer1).setEnabled(false);
    // Right of the legend, above the table.
    value_pages::addPageControls(p, 130, 36);
    fw::addReferenceBox(p, 120, 15, 80);
}

void design(pm::Page& p) {
    fw::designMainWindow(p);
    addMaterials(p);
    addRows(p);
    addCommands(p);
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)",      "        再入力", "       Sample", "       Sample 2",
                                       "       Read Me", "       印刷",    "       終了"};
    fw::addMenu(p, names::mnu_Form1, menu);
}

void startUp(int) {
    // The row counts match the four value boxes made in addRows, numbered from 1; the heading row
    // is not counted.
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .settings =
                                [] {
                                    fw::nInp = 4;
                                    fw::nInp_E = 4;
                                    fw::nInp_M = 4;
                                },
                            .title = "( 重力 単位 と SI 単位 )",
                            .reset = Inp_Clear,
                        });
}

void designWithHandlers(pm::Page& p) {
    design(p);
    pm::Page* page = &p;
    // The handlers run after this function has returned, so each keeps its own copy of command,
    // and command holds the page as a pointer. The inner lambdas copy the index for the same
    // reason.
    auto command = [page](std::function<void()> work) { fw::runOnWindow(*page, std::move(work)); };
    p.on(pm::Event::Load, "", startUp);
    p.on(pm::Event::Click, "optZ", [command](int k) { command([k] { materialClick(k); }); });
    // Focus brings up the guide for a typed value and colours the box; losing focus hides the
    // guide's frame and restores the colour. Change the two handlers together.
    p.on(pm::Event::GotFocus, "txtEw", [](int) {
        Sousa("Z_14");
        if (pm::Control* b = Form1.find("txtEw")) b->setBackColor(fw::Color_N(4));
    });
    p.on(pm::Event::LostFocus, "txtEw", [](int) {
        if (pm::Control* r = Form1.find(names::fraRef)) r->setVisible(false);
        if (pm::Control* b = Form1.find("txtEw")) b->setBackColor(fw::Color_N(0));
    });
    p.onKey("txtEw", fw::enterRunsOnWindow(p, [](int) { gravityEnter(); }));
    p.on(pm::Event::GotFocus, names::txtInp_E, [](int i) { rowGotFocus(i); });
    p.on(pm::Event::LostFocus, names::txtInp_E, [](int i) { fw::Inp_E_LostFocus(i); });
    p.onKey(names::txtInp_E, [enter = fw::enterRunsOnWindow(p, rowEnter)](int i, int& key) {
        // Any key in row 1 takes the start-up hints away.
        if (i == 1) fw::Sousa_Hide_5();
        enter(i, key);
    });
    p.on(pm::Event::Click, names::cmdCalc, [command](int) { command(Calc); });
    p.on(pm::Event::Click, names::optCut, [command](int k) {
        command([k] {
            // The routines also set these options back to 0 themselves. Testing the value means
            // that an event arriving with the option off removes no part.
            if (pm::Control* o = Form1.find(names::optCut, k); o && o->value() != 0) cutPart(k);
        });
    });
    p.on(pm::Event::Click, "optPrint", [command](int k) {
        command([k] {
            // As with the delete options, the page turns only when the option is on.
            if (pm::Control* o = Form1.find("optPrint", k); o && o->value() != 0) turnPartsPage(k);
        });
    });
    p.on(pm::Event::Click, names::mnu_Form1, [command](int n) { command([n] { menu(n); }); });
}

}  // namespace

pm::Page Form1("Form1", designWithHandlers);

}  // namespace coaxial_disc_stack
