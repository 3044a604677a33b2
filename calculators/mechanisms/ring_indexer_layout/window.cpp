/*
 * Runs the main window of the index table layout: it takes seven sizes and a stroke from the
 * controls, checks them and has the layout drawn on this window or on the second one. The sizes
 * are read from the boxes again for every drawing, so text changed without Enter is checked before
 * it is used. fw::PubObj names the page being drawn on and has to be set before each drawing.
 * g_layouts decides whether a completed set of rows redraws at once or merely offers 計算.
 */
#include <cmath>
#include <string>

#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/fitted_text.h"
#include "fw/form.h"
#include "fw/form2.h"
#include "fw/guidance.h"
#include "fw/input_row_guide.h"
#include "fw/input_rows.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/read_me.h"
#include "fw/result_lister.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/template_rows.h"
#include "fw/typed_numbers.h"
#include "resets/registry.h"
#include "ring_indexer_layout.h"

namespace ring_indexer_layout {
namespace {

namespace names = fw::names;

int g_layouts = 0;  // layouts drawn since the reset
int g_adopted = 0;  // the template's adopted row, never set here
void resetState() {
    g_layouts = 0;
    g_adopted = 0;
}
RESETS_ENTRY("ring_indexer_layout", resets::Layer::Programs, &resetState);

// The bearing-template table's place, were it ever listed.
constexpr float kTableX = 20, kTableY = 90;

// A control that is not found is skipped silently. The index matters for control arrays; single
// controls use the default of -1.
void show(std::string_view name, bool visible, int index = -1) {
    if (pm::Control* c = Form1.find(name, index)) c->setVisible(visible);
}
pm::Control* box(int i) { return Form1.find(names::txtInp, i); }
void focusEsc() {
    if (pm::Control* esc = Form1.find(names::txtEsc)) Form1.setFocus(*esc);
}
float rowValue(int i) {
    pm::Control* b = box(i);
    return fw::boxValue(b);
}
// The narrow boxes show Str_Keta8 without its five leading blanks.
std::string boxText(float v) { return fw::dropLeadingBlanks(fw::Str_Keta8(v), 5); }

// Rows 1 to 5 by the template's ranges; the die height and pocket depth
// are not checked, but must be numbers the drawing can use.
fw::RowCheck check(int i, float v) {
    // Zero and negative values pass for rows 6 and 7; infinity and NaN are what is refused.
    if (i >= 6) return std::isfinite(v) ? fw::RowCheck::Taken : fw::RowCheck::Refused;
    return fw::templateRowCheck(i, v);
}

// A value changed without Enter is refused as Enter would refuse it.
bool rowsUsable() {
    // Stops at the first refused row, so one message appears even when several are bad. A value
    // that Enter would merely ask about passes here without a question.
    for (int i = 1; i <= kRows; ++i) {
        const float v = rowValue(i);
        if (check(i, v) == fw::RowCheck::Refused) {
            fw::refuseAsTyped(i, v);
            return false;
        }
    }
    return true;
}

const fw::GuideTable& guideTable() {
    static const fw::GuideTable kTable{
        .entries =
            {
                fw::inputRowGuide(Form1),
                {.key = "End_Inp",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ 計算") + " を ｸﾘｯｸして下さい"})},
                {.key = "End",
                 .focusToEsc = true,
                 .lines = fw::fixedLines({std::string("変更がなければ ﾒﾆｭ-ﾊﾞ- の 何れか") + " を ｸﾘｯｸして下さい"})},
            },
        .title = "Private Sub Sousa",
    };
    return kTable;
}

// Inp_Reset has to come first because it empties the boxes. It also sets g_layouts to 0.
void fillDefaults() {
    Inp_Reset();
    for (int i = 1; i <= kRows; ++i)
        if (pm::Control* b = box(i)) fw::setFittedText(*b, boxText(fw::Inp_Def(i)));
}

}  // namespace

int layoutsDrawn() { return g_layouts; }

// The values go into Work by position, so the row order must match its field order: ring Do, Di
// and H, die Do, Di and H, pocket. Swapping two fields would still compile and exchange their
// sizes.
Work workFromRows() {
    return {rowValue(1), rowValue(2), rowValue(3), rowValue(4), rowValue(5), rowValue(6), rowValue(7)};
}

float selectedStroke() {
    // The stroke is the number written in the chosen option's own text. Missing options are
    // skipped, and 100 stands in when none is chosen.
    for (int i = 0; i <= 5; ++i) {
        pm::Control* o = Form1.find("optSt", i);
        if (o && o->value() == 1) return fw::CSng(fw::Val(o->text()));
    }
    return 100;
}

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

void Cls_Hide() { fw::Cls_Hide(Form1); }

// Empties the rows but leaves clearing the page to the caller, as menu 1 does. With g_layouts at
// 0, the next complete set of rows offers 計算 instead of drawing.
void Inp_Reset() {
    fw::PubObj = &Form1;
    g_layouts = 0;
    g_adopted = 0;
    Cls_Hide();
    for (int i = 1; i <= kRows; ++i) {
        show(names::txmInp, true, i);
        show(names::txtInp, true, i);
        show(names::txdInp, true, i);
        if (pm::Control* b = box(i)) fw::setFittedText(*b, "");
        if (pm::Control* caption = Form1.find(names::txmInp, i)) caption->setForeColor(fw::Color_N(9));
    }
    if (pm::Control* first = box(1)) Form1.setFocus(*first);
}

// The text is refitted whether or not the value was taken, but only a taken one goes on to the
// next step.
void inputRowEnter(int i) {
    const bool taken = fw::templateRowEnter({.window = &Form1, .rows = kRows, .droppedBlanks = 5, .check = check}, i);
    // The narrow value column shows a long value whole, written smaller.
    if (pm::Control* b = box(i)) fw::setFittedText(*b, b->text());
    if (taken) Inp_Chk_Next();
}

void Inp_Chk_Next() {
    if (fw::focusFirstEmptyRow(Form1, kRows, fw::EmptyBox::Blank)) return;
    if (g_layouts > 0) {
        Calc_Layout();
        return;
    }
    Sousa("End_Inp");
    show(names::cmdCalc, true);
}

// The page is cleared before the check, so refused rows leave no outdated layout standing. The
// count rises after the drawing, so a refusal does not switch on redrawing at Enter.
void Calc_Layout() {
    fw::PubObj = &Form1;
    focusEsc();
    Cls_Hide();
    if (!rowsUsable()) {
        show(names::cmdDraw, false);
        return;
    }
    const Work w = workFromRows();
    const float St = selectedStroke();
    Draw_Index(w, St, mainFrame(w, St));
    show(names::cmdDraw, true);
    Sousa("End");
    ++g_layouts;
    show(names::cmdPause, false);
}

// The check comes before the second window is touched, so a refusal leaves it as it was. PubObj
// stays on Form2 afterwards; menu, Inp_Reset and Calc_Layout set it back.
void Draw_Form2() {
    if (!rowsUsable()) return;
    const Work w = workFromRows();
    const float St = selectedStroke();
    fw::PubObj = &fw::Form2;
    fw::Form2.show();
    // A layout drawn before stays no longer under the new one.
    fw::Form2.cls();
    Draw_Index(w, St, secondFrame(w, St));
}

bool Print_R(int showAdopt) { return fw::Print_R(fw::bearingTemplateListing(kTableX, kTableY, showAdopt)); }

// Menu 2 fills the defaults and draws; menu 3 fills them and stops at 計算, so they can be changed
// first. A number outside 0 to 6 does no more than the hiding above the switch.
void menu(int n) {
    fw::PubObj = &Form1;
    fw::Sousa_Hide_5();
    show(names::fraRef, false);
    switch (n) {
        case 0: fw::toggleGuidance(); break;
        case 1:
            Inp_Reset();
            Form1.cls();
            break;
        case 2:
            fillDefaults();
            Calc_Layout();
            break;
        case 3:
            fillDefaults();
            show(names::cmdCalc, true);
            Sousa("End_Inp");
            break;
        case 4: fw::Read_Me_Tmpl({.x = 10, .y = 15}); break;
        case 5: fw::Printer_Print(); break;
        case 6: fw::endProgram();
        default: break;
    }
}

}  // namespace ring_indexer_layout
