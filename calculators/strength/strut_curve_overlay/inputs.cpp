/*
 * Leads the window from empty rows to a calculation and carries out its menu commands. Inp_Next is
 * the common step after an input: it stops at the first thing lacking or refused and otherwise
 * hands over to fw::Re_Calc. The sample fills in everything and calls Calc directly, so it does
 * not wait for the button. The inputs live in the controls of Form1 and are read afresh each time.
 */
#include <string>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/number_text.h"
#include "fw/page_reset.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/window_commands.h"
#include "fw/window_handlers.h"
#include "round_bar_rules/bar_window.h"
#include "strut_curve_overlay.h"

namespace strut_curve_overlay {
namespace {

namespace names = fw::names;

const fw::GuideTable& guideTable() {
    // Built on the first call and then kept. The guidance quotes the frame's own caption, so the
    // two cannot drift apart; without the frame the caption is empty.
    static const fw::GuideTable kTable = round_bar_rules::barGuideTable(
        Form1, {.key = "optSiji", .focusToEsc = true, .lines = [](const std::string&, fw::GuideLines& g) {
                    const pm::Control* frame = Form1.find("fraSiji");
                    const std::string caption = frame ? frame->text() : std::string();
                    g(1) = caption + " を 指定して下さい";
                    g(3) = "ﾏｳｽの矢印を " + caption + " の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい";
                }});
    return kTable;
}

// Every row's default in its box, then the pinned-pinned column.
void sample() {
    Inp_Clear();
    round_bar_rules::fillBarRowDefaults(Form1);
    if (pm::Control* o = Form1.find("optSiji", 2)) o->setValue(1);
    Calc();
}

// The page printed without the button to the allowable-stress page, which
// shows again afterwards.
void printWindow() {
    round_bar_rules::setShown(Form1, "cmdSk", false);
    try {
        fw::Printer_Print();
    } catch (...) {
        // The window may be gone after a failed print, so the button is touched only while the
        // page is loaded.
        if (Form1.loaded()) round_bar_rules::setShown(Form1, "cmdSk", true);
        throw;
    }
    round_bar_rules::setShown(Form1, "cmdSk", true);
}

}  // namespace

void Sousa(const std::string& key) { fw::showGuide(guideTable(), key); }

int endCondition() {
    for (int i = 1; i <= 4; ++i)
        if (const pm::Control* o = Form1.find("optSiji", i); o && o->value() != 0) return i;
    return 0;
}

void Inp_Next() {
    if (round_bar_rules::focusFirstEmptyRow(Form1)) return;
    if (endCondition() == 0) {
        Sousa("optSiji");
        return;
    }
    float diameterMax = 0, lengthMax = 0;
    // readBarRows comes first because it fills lengthMax; the || also keeps a refused row from
    // raising a second message about the range.
    if (!round_bar_rules::readBarRows(Form1, diameterMax, lengthMax) || lengthRangeRefused(lengthMax)) return;
    fw::Re_Calc(Form1, {.sousa = Sousa, .calc = Calc});
}

void Inp_Clear() {
    round_bar_rules::resetBarWindow(Form1, {&kDiameterBar});
    round_bar_rules::setShown(Form1, "cmdSk", false);
}

void menu(int n) {
    static const fw::MenuBar kBar{.commands = {Inp_Clear, sample, Formula_Page, printWindow, fw::endProgram},
                                  .hidesReference = true};
    fw::runMenu(Form1, kBar, n);
}

}  // namespace strut_curve_overlay
