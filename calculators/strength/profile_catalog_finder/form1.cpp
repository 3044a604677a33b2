/*
 * Handles entry and commands in the finder window. Enter in a row reads the number, refuses or
 * confirms it, and passes on to Next_Input, which goes to the first empty row, offers the
 * calculate button, or repeats the search. That choice rests on fw::nCALC, which Calc raises after
 * a completed search and Clr_Input sets back to zero. Clicks on the button, options and menu run
 * through command.
 */
#include <cmath>
#include <functional>
#include <utility>

#include "catalogs/steel_catalog.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/window_commands.h"
#include "profile_catalog_finder.h"
#include "program.h"

namespace profile_catalog_finder {
namespace {

namespace names = fw::names;

constexpr int kRows = 3;
constexpr float kLongBeam = 6000;                     // mm: a longer beam is confirmed
constexpr float kUsualLeast = 1, kUsualMost = 10000;  // cm^4, cm^3: outside, confirmed

pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void show(std::string_view name, bool visible) {
    if (pm::Control* c = Form1.find(name)) c->setVisible(visible);
}

// The reset step is Clr_Input, so start-up ends in the same empty-entry state as the re-entry
// command.
void startUp(int) {
    fw::Start_Up(Form1, fw::StartUpSteps{
                            .program = kProgram,
                            .loadCatalogs = [] { catalogs::Katakou_Data(); },
                            .settings = [] { fw::rowsWithDefaults(kRows); },
                            .title = "材料力学",
                            .reset = Clr_Input,
                        });
}

// Every command runs as a sequence on this window.
void command(std::function<void()> work) { fw::runOnWindow(Form1, std::move(work)); }

// The values taken without asking, bounds included.
bool usual(int i, float v) { return i == 1 ? v <= kLongBeam : v >= kUsualLeast && v <= kUsualMost; }

void inputRow(const std::string& key, fw::GuideLines& g) {
    // Skips the six letters of "txtInp", so the key "txtInp2" gives row 2.
    const int i = static_cast<int>(fw::Val(key.substr(6)));
    g(1) = fw::enterRowLine(Form1, i);
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                {.key = "txtInp", .prefix = true, .anyCase = true, .lines = inputRow},
                {.key = "Calc",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"訂正がなければ ﾒﾆｭ-ﾊﾞ- の何れか を ｸﾘｯｸして下さい"})},
                {.key = "End_Input",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({"訂正がなければ 計算 を ｸﾘｯｸして下さい"})},
            },
        .title = "Sub Sousa",
    };
    return kTable;
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void inputRowEnter(int i) {
    pm::Control* b = box(i);
    // Stops rows outside 1 to 3 as well as a box that is not found.
    if (!b || i < 1 || i > kRows) return;
    fw::beginRowEntry(*b, i, fw::EmptyBox::Blank);
    const float v = fw::CSng(fw::Val(b->text()));
    // Writes the parsed number back before the checks, so a refused or questioned entry already
    // shows the value as it was read.
    b->setText(fw::Str_Keta8(v));
    // No length or requirement is zero or negative.
    if (!std::isfinite(v) || v <= 0) {
        fw::refuseAsTyped(i, v);
        return;
    }
    // A length of 6000 passes without a question and 6500 asks first; a declined value stays in
    // its box and entry does not move on.
    if (!usual(i, v) && !fw::confirmUnusual(i, v)) return;
    Next_Input();
}

void Next_Input() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    // After a completed search, a corrected value refreshes the list at once, without the button.
    if (fw::nCALC > 0) {
        Calc();
        return;
    }
    Sousa("End_Input");
    show(names::cmdCalc, true);
}

void Clr_Input() {
    // With the count at zero, filling the rows again brings up the button instead of starting a
    // search.
    fw::nCALC = 0;
    Form1.cls();
    for (int i = 1; i <= kRows; ++i) {
        if (pm::Control* b = box(i)) b->setText("");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* caption = Form1.find(names::txmInp, 1)) caption->setVisible(true);
    if (pm::Control* first = box(1)) first->setVisible(true);
    Next_Input();
}

void Sample() {
    // Clearing first removes the old list and restores the caption colours; Calc then runs
    // directly and hides its button itself.
    Clr_Input();
    fw::writeDefaults(Form1, kRows);
    Calc();
}

void menu(int n) {
    // The commands stand in the order of the menu captions that follow the heading in addMenu.
    static const fw::MenuBar kBar{.commands = {Clr_Input, Sample, fw::Printer_Print, fw::endProgram}};
    fw::runMenu(Form1, kBar, n);
}

void wireHandlers(pm::Page& form) {
    form.on(pm::Event::Load, "", startUp);
    form.on(pm::Event::Timer, names::Timer1, [](int) { fw::Sousa_Hide_5(); });
    fw::wireInputRows(form, {.sousa = Sousa, .enter = inputRowEnter, .enterAsCommand = true});
    form.on(pm::Event::Click, names::cmdCalc, [](int) { command(Calc); });
    // Calc reads the limit and the order from the options itself, so a click on either set repeats
    // the whole search.
    form.on(pm::Event::Click, "optElk", [](int) { command(Calc); });
    form.on(pm::Event::Click, "optNarabi", [](int) { command(Calc); });
    // Copies n into the inner lambda, so the command does not depend on the handler's own argument
    // still existing.
    form.on(pm::Event::Click, names::mnu_Form1, [](int n) { command([n] { menu(n); }); });
}

}  // namespace profile_catalog_finder
