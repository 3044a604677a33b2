/*
 * Holds the behaviour of the main window: the choice of variant, the reset, the checks on the
 * input rows, the guide texts and the menu. wireHandlers ties these to the page's events. A typed
 * row goes through inputRowEnter and check, then Inp_Next moves to the next empty row, offers the
 * calculate button, or calculates at once if nCALC shows an earlier run. Longer work goes through
 * command(), so that a new choice can replace a sweep or animation that is waiting. Reset_Duble
 * puts rows, counters and page back to the start.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "cylinders/cylinder_catalog.h"
#include "double_link/duble_kink.h"
#include "double_link_drawing/double_link_drawing.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/typed_numbers.h"
#include "fw/waiting.h"
#include "fw/window_commands.h"
#include "paired_arm_window/paired_arm_window.h"
#include "resets/registry.h"
#include "fw/root_finders.h"

namespace paired_arm_window {

namespace {

namespace names = fw::names;

// Not owned: the variant passed to useVariant must live as long as the window uses it. Null stands
// for the sweep variant.
const Variant* chosen = nullptr;

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void showForm1(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// Controls are numbered from 1 and the rows vector from 0, hence the i - 1 wherever a row is
// looked up.
int rowCount() { return static_cast<int>(variant().rows.size()); }

// Every command runs as a sequence on this window: one chosen while a sweep
// or the animation waits abandons it and runs after it.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

void startUp(int) {
    const Variant& v = variant();
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = v.program,
                            .loadCatalogs = [] { cylinders::loadIfEmpty(); },
                            .settings = [] { fw::rowsWithDefaults(rowCount()); },
                            .title = std::string(20, ' ') + "機構学　　" + "ダブル リンク",
                            .reset = Reset_Duble,
                        });
}

void inputRow(int i, fw::GuideLines& g) {
    if (i >= 1 && i <= rowCount()) g(2) = variant().rows[static_cast<std::size_t>(i - 1)].hint;
}

// Built on the first call and then kept. Its "Calc" text speaks of the sweep, and Calc_DL_Sweep is
// the routine that asks for that key.
const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1, {.more = inputRow}),
                fw::toCalculateGuide(),
                fw::toMenuGuide(),
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines(
                     {"Lc / R2 を 0.8 ～ 1.5 Step 0.05 で 変化させて 作図中", "終了 が 表示されるまで お待ち下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The start-up figure: the levers of a small double link.
void Fig_Duble() {
    // Overwrites the shared design DL and the scale Ko, so a calculation has to compute its own
    // design after a reset and cannot count on an earlier one.
    double_link::Duble_Kink(18, 90, 170, 1.2f, 30);
    drawing::Ko = 1;
    double_link_drawing::gDuble_Link(double_link_drawing::kLevers, 130, 145, 180);
}

void fillDefaults() { fw::writeDefaults(Form1, rowCount()); }

// The reset comes first because it empties the boxes that the defaults then fill. With calculate
// false the filled rows are left for the user to change, with the calculate button shown.
void sample(bool calculate) {
    Reset_Duble();
    fillDefaults();
    if (calculate) {
        Calc();
        return;
    }
    showForm1(names::cmdCalc, true);
    Sousa("End_Inp");
}

void Inp_Next() {
    if (fw::focusFirstEmptyRow(Form1, rowCount())) return;
    // After a finished run a changed row recalculates without the button. Reset_Duble sets nCALC
    // to 0, so the first run after a reset waits for the button.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Inp");
    showForm1(names::cmdCalc, true);
}

void runCommand(Command c) {
    switch (c) {
        case Command::ReInput:
            Reset_Duble();
            // Reset_Duble has just drawn the start-up figure; clearing afterwards leaves the page
            // empty for new input.
            Form1.cls();
            break;
        case Command::Sample: sample(true); break;
        case Command::Sample2: sample(false); break;
        case Command::ReadMe:
            // The given-ratio and the smallest-ratio variants share the short page.
            if (variant().run == Run::Sweep)
                Read_Me();
            else
                Read_Me_Given();
            break;
        case Command::Animation: Anime(); break;
        case Command::Print: fw::Printer_Print(); break;
        case Command::End: fw::endProgram();
    }
}

}  // namespace

void useVariant(const Variant& v) { chosen = &v; }

const Variant& variant() { return chosen ? *chosen : sweepVariant(); }

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Reset_Duble() {
    fw::PubObj = &Form1;
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    // The page is cleared before Fig_Duble draws on it further down; the other way round the
    // figure would be lost.
    if (variant().run == Run::Given)
        fw::resetPage(&Form1, {.clear = fw::PageReset::Clear::Current, .releasePause = true, .hideCalc = true});
    else
        fw::resetPage(&Form1, fw::kClsHide);
    showForm1(names::fraWait, false);
    showForm1(names::lblPause, false);
    for (int i = 1; i <= rowCount(); ++i) {
        for (std::string_view name : {names::txmInp, names::txtInp, names::txdInp})
            if (pm::Control* c = Form1.find(name, i)) c->setVisible(true);
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    Fig_Duble();
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

Verdict check(int i, float v) {
    // NaN and infinity are refused here, since NaN would pass every comparison below unnoticed.
    if (i < 1 || i > rowCount() || !std::isfinite(v)) return Verdict::Reject;
    const Row& r = variant().rows[static_cast<std::size_t>(i - 1)];
    // With the default limit 0 and rejectAtOrBelow set, 0 is refused; with it unset, 0 goes on to
    // the next checks. The upper limit itself is still allowed.
    if (r.rejectAtOrBelow ? v <= r.rejectBelow : v < r.rejectBelow) return Verdict::Reject;
    if (v > r.rejectAbove) return Verdict::Reject;
    // Tested after the refusals, so a value that lies in both ranges is refused and not asked
    // about.
    if (v < r.askBelow || v > r.askAbove) return Verdict::Ask;
    return Verdict::Accept;
}

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    if (!b || i < 1 || i > rowCount()) return;
    fw::beginRowEntry(*b, i);
    const float v = fw::CSng(fw::Val(b->text()));
    // The box gets the number as it was understood, so text that is no plain number is replaced
    // before the check reports on it.
    b->setText(fw::Str_Keta8(v));
    switch (check(i, v)) {
        case Verdict::Reject: fw::refuseAsTyped(i, v); return;
        case Verdict::Ask:
            // Without a confirmation the entry stops here, and neither the next row nor a
            // calculation follows.
            if (!fw::confirmUnusual(i, v)) return;
            break;
        case Verdict::Accept: break;
    }
    Inp_Next();
}

bool readRows(std::vector<float>& values) {
    values.clear();
    for (int i = 1; i <= rowCount(); ++i) {
        pm::Control* b = box(i);
        const float v = fw::boxValue(b);
        // Only a refusal stops the run. A value in the asking range passes without a question, as
        // that is put when the row is entered. After a refusal, values holds just the rows before
        // it.
        if (check(i, v) == Verdict::Reject) {
            // beginRowEntry has not run on this path, so the caption and value controls are named
            // here before the refusal is reported.
            fw::Obj_Txm = names::txmInp;
            fw::Obj_Txt = names::txtInp;
            fw::refuseAsTyped(i, v);
            return false;
        }
        values.push_back(v);
    }
    return true;
}

// Entries count from 1, so n = 1 runs commands[0]; other numbers do nothing. The command runs
// directly, not through command() as a click on the menu does.
void menu(int n) {
    const Variant& v = variant();
    if (n < 1 || n > static_cast<int>(v.commands.size())) return;
    runCommand(v.commands[static_cast<std::size_t>(n - 1)]);
}

double carriedRoot(double x1, double x2) {
    // The function is 1 at x = 0, about -0.28 at 1 and about 1.39 at 2, so it has one root between
    // 0 and 1 and another between 1 and 2. The limits x1 and x2 decide which is looked for.
    return fw::SAGURI([](double x) { return std::exp(x) - 3 * x; }, x1, x2, 1e-7, "Private Function SAGURI");
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_7(); });
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) {
        fw::Sousa_Hide_5();
        showForm1(names::fraRef, false);
        const Variant& v = variant();
        // Entry 0 switches the guidance and is not part of the variant's commands.
        if (n == 0) {
            fw::toggleGuidance();
            return;
        }
        if (n < 1 || n > static_cast<int>(v.commands.size())) return;
        // Printing and the end act at once, also during a wait; the others
        // abandon what waits and run after it.
        const Command c = v.commands[static_cast<std::size_t>(n - 1)];
        // The command is copied into the lambda, because the work may run after this handler has
        // returned.
        if (c == Command::Print || c == Command::End)
            runCommand(c);
        else
            command([c] { runCommand(c); });
    });
}

}  // namespace paired_arm_window
