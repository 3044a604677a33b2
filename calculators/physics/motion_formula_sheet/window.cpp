/*
 * Runs the trial window: Enter in a value row has the value checked and, if it is taken, moves on
 * to the next empty row. Once no row is empty, the calculate button is offered, or the
 * demonstration starts at once if one has already finished since the last clearing. The menu
 * clears the rows, fills in the defaults and runs, or draws the formula sheet. g_runs and
 * g_adopted are the state kept between commands.
 */
#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "drawing/lines.h"
#include "fw/control_names.h"
#include "fw/convert.h"
#include "fw/display_time_bar.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_design.h"
#include "fw/page_reset.h"
#include "fw/paged_run.h"
#include "fw/pens.h"
#include "fw/printing.h"
#include "fw/result_lister.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/table_printer.h"
#include "fw/template_rows.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "motion_formula_sheet.h"
#include "resets/registry.h"

namespace motion_formula_sheet {
namespace {

namespace names = fw::names;

int16_t g_runs = 0;     // demonstrations finished
int16_t g_adopted = 0;  // row adopted last

void resetState() {
    g_runs = 0;
    g_adopted = 0;
}
RESETS_ENTRY("motion_formula_sheet", resets::Layer::Programs, &resetState);

constexpr double kGridColumns[] = {206, 216, 226, 236, 246};
constexpr double kGridRowShift = 2;

// Index -1, the default, stands for a control without an index; a control that is not found is
// skipped.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}
void setText(std::string_view name, int index, const std::string& text) {
    if (pm::Control* c = Form1.find(name, index)) c->setText(text);
}
pm::Control* box(int i) { return Form1.find(names::txtInp, i); }

void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}

const fw::GuideTable& guideTable() {
    // Built on the first call and kept, so the returned reference stays valid for later calls.
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                fw::toCalculateGuide(),
                {.key = "optUse", .focusToEsc = true, .lines = fw::fixedLines({"文字訂正"})},
                fw::toMenuGuide(),
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// The demonstration's two lines: from (225, 60) blue, turning up, and from
// (225, 20) red, turning back; 10 degrees a step, 15 mm long.
constexpr float kDemoX = 225, kUpperY = 60, kLowerY = 20, kDemoLength = 15;
constexpr float kBlueLine = 1.009f, kRedLine = fw::pens::kRed;
constexpr int kStep = 10;

// Both ends are drawn, so each loop makes 37 lines (0, 10, ... 360) and the whole run has 74
// waits, 111 s at a display time of 1.5 s. Wait_Time is read anew at each step, so a change made
// during the run counts from the next wait.
void demoSteps() {
    for (int angle = 0; angle <= 360; angle += kStep) {
        drawing::Gi_Angle(kBlueLine, kDemoX, kUpperY, static_cast<float>(angle), kDemoLength);
        fw::Wait_Sec(fw::Wait_Time);
    }
    for (int angle = 360; angle >= 0; angle -= kStep) {
        drawing::Gi_Angle(kRedLine, kDemoX, kLowerY, static_cast<float>(angle), kDemoLength);
        fw::Wait_Sec(fw::Wait_Time);
    }
}

}  // namespace

int16_t runsFinished() { return g_runs; }
int16_t adoptedRow() { return g_adopted; }

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Page_Clear() { fw::Page_Clear(Form1); }

void Inp_Clear() {
    fw::PubObj = &Form1;
    // With the count at 0, completing the rows offers the button again instead of starting a run.
    g_runs = 0;
    g_adopted = 0;
    Page_Clear();
    if (pm::Control* bar = Form1.find("vscT_Wait")) {
        setText(names::lblT_Wait, 1, fw::NumText(static_cast<int16_t>(bar->max())));
        // The bar counts tenths of a second (15 stands for 1.5 s); the cast comes before the
        // division to keep the fraction.
        setText(names::lblT_Wait, 2, fw::NumText(static_cast<float>(bar->min()) / 10));
    }
    for (int i = 0; i <= 20; ++i)
        if (pm::Control* l = Form1.find("lblA", i)) l->setTransparent(true);
    fw::layOutLabelGrid(Form1, {.columnLefts = kGridColumns, .lastLabel = 150, .rowShift = kGridRowShift});
    for (int i = 1; i <= kRows; ++i) {
        show(names::txmInp, true, i);
        show(names::txtInp, true, i);
        show(names::txdInp, true, i);
        setText(names::txtInp, i, "");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
    if (pm::Control* bar = Form1.find("vscKM")) {
        setText("lblVscKM", 0, "慣性ﾓｰﾒﾝﾄ");
        setText("lblVscKM", 1, fw::NumText(bar->value()));
        setText("lblVscKM", 2, fw::NumText(bar->max()));
        setText("lblVscKM", 3, fw::NumText(bar->min()));
    }
}

RowCheck checkRow(int i, float v) { return fw::templateRowCheck(i, v); }

void inputRowEnter(int i) {
    // A refused value, or one the user does not confirm, ends here with the focus still in its
    // row.
    if (fw::templateRowEnter({.window = &Form1, .rows = kRows, .check = checkRow}, i)) Inp_Next();
}

// An empty row comes first: as long as there is one, it gets the focus and nothing starts. With
// all rows filled, g_runs decides between running at once and offering the button.
void Inp_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (g_runs > 0) {
        Calc_Demo();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

void Calc_Demo() {
    fw::PubObj = &Form1;
    focusEsc();
    Page_Clear();
    show(names::cmdCalc, false);
    show(names::cmdPause, true);
    show(names::fraWait, true);
    // Must come before the steps, which pass Wait_Time to each wait.
    fw::takeDisplayTime(fw::Wait_Time, fw::TimeLabel::NumberText);
    // Above the reach of the turning arm (its tip rises to y 109).
    fw::Moji_XY(0, 210, 105, 10, "未完成中 表示");
    drawing::Ko = 1;
    // Both callbacks hold this local by reference, so they must have run by the time Calc_Demo
    // returns.
    bool finished = false;
    fw::runPages(
        Form1,
        [&finished] {
            demoSteps();
            // Reached only when demoSteps returns, so a run cut short at a wait leaves the flag
            // false.
            finished = true;
        },
        [&finished] {
            // A demonstration ended by a command at one of its waits is
            // not counted: only its pause button goes.
            if (finished) {
                Sousa("End");
                ++g_runs;
            }
            show(names::cmdPause, false);
        });
}

bool Print_R(int showOptions) { return fw::Print_R(fw::bearingTemplateListing(kTableX, kTableY, showOptions)); }

void optUse_Click(int k) {
    fw::PubObj = &Form1;
    focusEsc();
    g_adopted = static_cast<int16_t>(k);
    Sousa("optUse");
    // Set before the listing, which draws the row in this colour: k = 2 gives a red row 2.
    fw::Row_Color(k) = 1;
    Print_R(1);
}

void menu(int n) {
    // The main window is the default target; Formula_Sheet switches to the read-me page itself.
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Inp_Clear();
            Form1.cls();
            break;
        case 2:
            Inp_Clear();
            // Written after Inp_Clear, which would empty the rows again.
            fw::writeDefaults(Form1, kRows);
            Calc_Demo();
            break;
        case 3: Formula_Sheet(); break;
        case 5: fw::Printer_Print(); break;
        // Needs no break: should endProgram return, the default below does nothing.
        case 6: fw::endProgram();
        default: break;
    }
}

}  // namespace motion_formula_sheet
