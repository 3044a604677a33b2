/*
 * Runs the fitter's main window, where captions and X-Y points are entered, a formula type is
 * chosen and the graph is asked for. The points stand in fw::E_, X in column 1 and Y in column 2,
 * and again as text in the list boxes; listCount says how many list rows are in use. Loading
 * installs the settings and hooks and names Inp_Clear as the reset. Enter keys, the graph button
 * and the menu go through command(), which makes Form1 the current page before the work is done.
 */
#include <functional>
#include <string>

#include "form1_internal.h"
#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "multi_series_fitter.h"
#include "program.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace multi_series_fitter {

// List rows in use, counted from row 1; 0 hides the whole list. Calc_Fit reads this many pairs of
// boxes back into E_.
int16_t listCount = 0;

namespace {

namespace names = fw::names;

constexpr pm::Colour kFocusBack = 0xFFFFC0;
// Rows of E_ cleared for a new data set.
constexpr int kClearedRows = 50;

void resetListCount() { listCount = 0; }
RESETS_ENTRY("multi_series_fitter list", resets::Layer::Programs, &resetListCount);

// The sample's points: pinion speed (rpm) and rated power (kW).
struct SamplePoint {
    float x, y;
};
constexpr SamplePoint kSamplePoints[] = {{10, .64f},   {25, 1.46f},  {50, 2.73f},  {100, 5.09f},
                                         {200, 9.51f}, {400, 17.7f}, {600, 25.9f}, {700, 29.4f}};

// To be called after listCount changes, since the boxes do not follow it by themselves: with a
// count of 8, row 8 shows and any row after it is hidden.
void showListRows() {
    for (int i = 1; i <= kListRows; ++i) {
        show(names::txtINPx, i, i <= listCount);
        show(names::txtINPy, i, i <= listCount);
    }
}

// Printing leaves the window as it was: the graph button is hidden only
// while the page is printed.
void printWindow() {
    pm::Control* calc = ctl(names::cmdCalc);
    // Read before the button is hidden, so that one already hidden does not appear after printing.
    const bool shown = calc && calc->visible();
    show(names::cmdCalc, -1, false);
    fw::Printer_Print();
    show(names::cmdCalc, -1, shown);
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Inp_Clear, Sample, Y_Only_Reset, [] { fw::Show_Read_Me(Read_Me_Text); },
                                               printWindow, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

// Every command works on the main window, also while another page is
// current.
void command(const std::function<void()>& work) {
    // The work is captured by copy, so the sequence does not depend on the caller's object, which
    // may be a temporary. The page is set inside the sequence, directly before the work.
    fw::Run_Sequence([work] {
        fw::PubObj = &Form1;
        work();
    });
}

void onEnter(pm::Page& p, std::string_view name, void (*handler)(int)) {
    p.onKey(std::string(name), [handler](int i, int& key) {
        if (key != pm::kKeyEnter) return;
        // Cleared through the reference before the handler runs, so the caller no longer sees an
        // Enter; other keys are left as they are.
        key = 0;
        command([handler, i] { handler(i); });
    });
}

void load() {
    fw::Start_Up(Form1, fw::StartUpSteps{.program = kProgram,
                                         .settings =
                                             [] {
                                                 fw::rowsWithDefaults(2);
                                                 fw::nInp_E = 2;
                                                 fw::nInp_M = 5;
                                                 // The hooks let the framework call this window's own
                                                 // guidance and list functions.
                                                 fw::Sousa_Hook = Sousa;
                                                 fw::INP_Sort_Show_Hook = INP_Sort_Show;
                                             },
                                         .title = "",
                                         .reset = Inp_Clear});
}

}  // namespace

pm::Page Form1("Form1", design);

// Null when there is no such control; the helpers below test for that and do nothing.
pm::Control* ctl(std::string_view name, int index) { return Form1.find(name, index); }

void show(std::string_view name, int index, bool visible) {
    if (pm::Control* c = ctl(name, index)) c->setVisible(visible);
}

void setText(std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = ctl(name, index)) c->setText(text);
}

// A missing control reads as empty text, so captions can be joined without a check.
std::string text(std::string_view name, int index) {
    pm::Control* c = ctl(name, index);
    return c ? c->text() : std::string();
}

void focus(std::string_view name, int index) {
    if (pm::Control* c = ctl(name, index)) Form1.setFocus(*c);
}

// The lowest-numbered option that is set wins. Type 0 is a valid choice, so callers must test for
// a negative result, not for 0.
int chosenType() {
    for (int t = 0; t <= kLastType; ++t) {
        pm::Control* o = ctl("optTyp", t);
        if (o && o->value() != 0) return t;
    }
    return -1;
}

void Inp_Clear() {
    focus(names::txtEsc);
    fw::Ei_MAX = 0;
    listCount = 0;
    fw::nCALC = 0;
    // Stops at row 50 or at the table's last row, whichever comes first; row 0 and column 0 are
    // cleared as well.
    for (int i = 0; i <= kClearedRows && i <= fw::E_.lastRow(); ++i) {
        for (int j = 0; j <= 2; ++j) {
            fw::E_(i, j) = 0;
            fw::E_Txt(i, j).clear();
        }
    }
    fw::Cls_Use_Cut();
    // With no option set, chosenType gives -1 until a new choice is made.
    for (int t = 0; t <= kLastType; ++t)
        if (pm::Control* o = ctl("optTyp", t)) o->setValue(0);
    show("fraTyp", -1, false);
    show(names::cmdCalc, -1, false);
    for (int i = 1; i <= 2; ++i) {
        setText("txtM", i, "");
        setText(names::txtInp_E, i, "");
    }
    focus("txtM", 1);
    for (int i = 1; i <= kListRows; ++i) {
        setText(names::txtINPx, i, "");
        setText(names::txtINPy, i, "");
    }
    // listCount is 0 by now, so this hides all list rows.
    showListRows();
}

void Sample() {
    // Must come first, as it empties the table, the boxes and the counts filled below.
    Inp_Clear();
    setText("txtM", 1, "小 ｽﾌﾟﾛｹｯﾄ 回転速度 (rpm)");
    setText("txtM", 2, "RS80  歯数 = ");
    setText("txtM", 3, "14");
    setText("txtM", 4, " の 時の 伝導能力 kW (1列チェーン)");
    int i = 0;
    for (const SamplePoint& p : kSamplePoints) {
        ++i;
        // Each point goes into the table and into its boxes, because Calc_Fit reads the boxes back
        // over the table.
        fw::E_(i, 1) = p.x;
        fw::E_(i, 2) = p.y;
        setText(names::txtINPx, i, fw::Str_Keta8(p.x));
        setText(names::txtINPy, i, fw::Str_Keta8(p.y));
    }
    // i ends as the number of points, 8 here. Both counts must be set before the rows are shown
    // and sorted.
    listCount = static_cast<int16_t>(i);
    fw::Ei_MAX = listCount;
    showListRows();
    INP_Sort_Show();
    show("fraTyp", -1, true);
    offerTypes();
    // A type is set together with showing the graph button, so a click on it can fit at once
    // without asking for one.
    if (pm::Control* o = ctl("optTyp", 7)) o->setValue(1);
    show(names::cmdCalc, -1, true);
    focus(names::txtEsc);
    Sousa("Sample");
}

// Enter keys, the graph button and the menu run as commands; focus, timer and option events act
// directly. A handler's argument is the index of the control concerned.
void wire(pm::Page& p) {
    p.on(pm::Event::Load, "", [](int) { load(); });
    p.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    p.on(pm::Event::GotFocus, "txtM", [](int i) {
        fw::Sousa_Hide_5();
        Sousa("txtM" + fw::NumText(i));
        if (pm::Control* box = ctl("txtM", i)) box->setBackColor(kFocusBack);
    });
    p.on(pm::Event::LostFocus, "txtM", [](int i) {
        show(names::fraRef, -1, false);
        if (pm::Control* box = ctl("txtM", i)) box->setBackColor(pm::kWhite);
    });
    onEnter(p, "txtM", captionEnter);
    fw::Wire_txtInp_E(p);
    onEnter(p, names::txtInp_E, pairEnter);
    p.on(pm::Event::GotFocus, names::txtINPy, [](int i) {
        for (std::string_view name : {names::txtINPx, names::txtINPy})
            if (pm::Control* box = ctl(name, i)) box->setBackColor(fw::Color_N(4));
    });
    onEnter(p, names::txtINPy, listYEnter);
    // Choosing a type puts the pair entry away and offers the graph button; the fit itself waits
    // for that button.
    p.on(pm::Event::Click, "optTyp", [](int) {
        show(names::fraInp_E, -1, false);
        show(names::cmdCalc, -1, true);
    });
    p.on(pm::Event::Click, names::cmdCalc, [](int) {
        command([] {
            // Tested here because Calc_Fit returns without a message when no type is chosen.
            if (chosenType() >= 0) {
                Calc_Fit();
            } else {
                svc::services().msgBox("式のタイプ を 指定して下さい", svc::kOkOnly, "");
            }
        });
    });
    p.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace multi_series_fitter
