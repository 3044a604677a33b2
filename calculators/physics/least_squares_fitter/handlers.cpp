// The event handlers of the main window. Each works on Form1, also while the
// graph page is in front, so the current page is Form1 while it runs.
#include <functional>
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "least_squares_fitter.h"
#include "window_parts.h"

namespace least_squares_fitter {

namespace {

namespace names = fw::names;

constexpr pm::Colour kFocusBack = 0xFFFFC0;

void onForm1(const std::function<void()>& work) {
    fw::PubObj = &Form1;
    work();
}

// Enter in a caption box: the next box; an empty caption is "X" or "Y".
void enterCaption(int i) {
    pm::Control* box = ctl("txtM", i);
    if (!box) return;
    box->setBackColor(pm::kWhite);
    if (trimmedText(box->text()).empty()) box->setText(i == 1 ? "X" : "Y");
    if (i == 1) {
        focus("txtM", 2);
    } else {
        show(names::fraInp_E, true);
        focus(names::txtInp_E, 1);
    }
}

// Prints the window without its frame line and command buttons; the
// buttons come back as they were.
void printWindow() {
    const bool calc = ctl(names::cmdCalc)->visible(), add = ctl(names::cmdAdd)->visible();
    show(names::Line0, false);
    show(names::cmdCalc, false);
    show(names::cmdAdd, false);
    fw::Printer_Print();
    show(names::Line0, true);
    show(names::cmdCalc, calc);
    show(names::cmdAdd, add);
}

void sampleMenu() {
    Inp_Clear();
    show("txmM", true, 2);
    show("txtM", true, 2);
    show("fraSample", true);
    // Set afresh, so that the sample loads also when it was chosen before.
    if (pm::Control* o = ctl("optSample", 5)) {
        o->setValue(0);
        o->setValue(1);
    }
    Typ_Show();
    Sousa("Graph");
}

void menuClicked(int i) {
    static const fw::MenuBar kBar{
        .commands = {Inp_Clear, sampleMenu, [] { fw::Show_Read_Me(Read_Me_Text); }, printWindow, fw::endProgram}};
    fw::runMenu(Form1, kBar, i);
}

// Enter (key 13) in a box of the named array runs `enter` with its index.
void onEnter(pm::Page& p, const std::string& name, std::function<void(int)> enter) {
    p.onKey(name, [enter = std::move(enter)](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        key = 0;
        onForm1([&] { enter(i); });
    });
}

void onClick(pm::Page& p, const std::string& name, std::function<void(int)> click) {
    p.on(pm::Event::Click, name, [click = std::move(click)](int i) { onForm1([&] { click(i); }); });
}

// An option's Click: only the one being set acts.
bool isSet(const std::string& name, int i) {
    pm::Control* o = ctl(name, i);
    return o && o->value();
}

}  // namespace

void wireHandlers(pm::Page& p) {
    p.on(pm::Event::Load, "", [](int) { startUp(); });
    p.on(pm::Event::Close, "", [](int) { fw::endProgram(); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { onForm1(fw::Sousa_Hide_7); });

    p.on(pm::Event::GotFocus, "txtM", [](int i) {
        onForm1([i] {
            fw::Sousa_Hide_5();
            Sousa("txtM" + fw::NumText(i));
            if (pm::Control* box = ctl("txtM", i)) box->setBackColor(kFocusBack);
        });
    });
    p.on(pm::Event::LostFocus, "txtM", [](int i) {
        show(names::fraRef, false);
        if (pm::Control* box = ctl("txtM", i)) box->setBackColor(pm::kWhite);
    });
    onEnter(p, "txtM", enterCaption);

    fw::Wire_txtInp_E(p);
    onEnter(p, names::txtInp_E, [](int) { enterPoint(); });

    onClick(p, "cmdInpEnd", [](int) { endInput(); });
    onClick(p, names::cmdAdd, [](int) { addPoints(); });
    onEnter(p, "txtNo", [](int) { enterFormulaRange(); });
    onEnter(p, "txtHani", enterGraphRange);
    p.on(pm::Event::GotFocus, "txtHani", [](int i) {
        onForm1([i] {
            Sousa("txtHani_" + fw::NumText(i));
            fw::Inp_GotFocus(i);
        });
    });
    p.on(pm::Event::LostFocus, "txtHani", [](int i) { onForm1([i] { fw::Inp_LostFocus(i); }); });

    onClick(p, "optTyp", [](int t) {
        if (isSet("optTyp", t)) chooseType(t);
    });
    onClick(p, names::cmdCalc, [](int) {
        show(names::cmdAdd, true);
        Calc_Fit();
    });
    onClick(p, "optSample", [](int k) {
        if (isSet("optSample", k)) loadSample(k);
    });
    onClick(p, names::optCut, deletePoint);
    onClick(p, "optPrint", [](int k) {
        if (isSet("optPrint", k)) turnPointsPage(k);
    });
    onClick(p, names::mnu_Form1, menuClicked);
}

}  // namespace least_squares_fitter
