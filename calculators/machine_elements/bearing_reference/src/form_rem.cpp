/*
 * Builds the secondary window that the reference sheets are drawn on and wires its load and print
 * handlers. showFormRem makes it the current page and records the sheet's name; the sheet code
 * then draws through fw::PubObj, and the print entry points PubObj back here first.
 */
#include "bearing_reference/form_rem.h"

#include <string>

#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"

namespace bearing_reference {

namespace {

using pm::ControlKind;

constexpr const char* kMenu = "mnu_Form_Rem";

void design(pm::Page& p) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    p.setCaption("Form_Rem");
    fw::addPauseButton(p, {.left = 205, .top = 45, .width = 20, .height = 6});
    fw::addDisplayTimeOptions(p, {.left = 205, .top = 5, .captions = {" 0.1", " 0.5", " 1", " 3", " 5"}, .preset = 2});
    fw::addPauseLabel(p, {.left = 205, .top = 52});
    fw::addFrameworkControls(p, {.focusLabel = true, .transparentLabels = true});
    static const char* const menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "      <--- 戻る", "     印刷", "     終了"};
    fw::addMenu(p, kMenu, menu);
}

// Runs on each load, so a page opened again after an unload starts with guidance mode off. The
// caption is composed here from the program's strings as they stand at that moment.
void load(int) {
    fw::setGuidance(Form_Rem, false);
    fw::PubObj = &Form_Rem;
    Form_Rem.show();
    Form_Rem.setCaption(fw::Pro_Date + "  " + fw::Author_Lbl + "     " + fw::Pro_Name + "     " + "Form_Rem");
}

void print() {
    fw::PubObj = &Form_Rem;
    fw::Printer_Print();
}

void designWithHandlers(pm::Page& p) {
    design(p);
    p.on(pm::Event::Load, "", load);
    fw::onSecondaryMenu(p, kMenu, {.print = print});
}

}  // namespace

pm::Page Form_Rem("Form_Rem", designWithHandlers);

void showFormRem(const std::string& sheet) {
    fw::PubObj = &Form_Rem;
    Form_Rem.show();
    fw::FILE_NAME_Rem = fw::Pro_Name + " の " + sheet;
}

}  // namespace bearing_reference
