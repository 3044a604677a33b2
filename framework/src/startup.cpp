/*
 * Brings a program up on its main form: registers the page, selects the program, fills the shared
 * name, author and date texts and builds the window caption from them. A program's own steps are
 * optional callbacks run at fixed points, and the longer Start_Up overload only packs its
 * arguments into StartUpSteps.
 */
#include "fw/startup.h"

#include "fw/form.h"
#include "fw/rounding.h"
#include "fw/state.h"
#include "fw/text.h"
#include "fw/variant.h"
#include "pm/page.h"
#include "svc/services.h"
#include "string_pieces.h"

namespace fw {
namespace {

// Characters first..first+count-1 (1-based) of a text; fewer when it is short.
using pieces::mid;
using pieces::trimmed;

// yy/mm/dd of "yyyy/mm/dd hh:mm:ss" (yyyy/mm/dd in the name-first programs).
std::string programDate() {
    const Variant& v = variant();
    std::string stamp;
    switch (v.date) {
        case DateSource::None: return "";
        case DateSource::Executable: stamp = svc::services().programFileDate(); break;
        case DateSource::ProjectFile: stamp = svc::services().projectFileDate(trimmed(Pro_Name)); break;
    }
    // Starting at character 3 leaves out the century digits; an empty stamp gives an empty text.
    return v.caption == CaptionForm::NameFirst ? mid(stamp, 1, 10) : mid(stamp, 3, 8);
}

}  // namespace

std::string mainCaption(const std::string& title) {
    switch (variant().caption) {
        case CaptionForm::FourBlank:
            return Pro_Date + "    " + Author_Lbl + "    " + Pro_Name + " の " + "Form1    " + title;
        case CaptionForm::NameFirst:
            // The title brings its own 8 trailing blanks.
            return Pro_Name + std::string(8, ' ') + title + Pro_Date + std::string(8, ' ') + Author_Lbl;
        case CaptionForm::Standard: break;
    }
    return Pro_Date + "  " + Author_Lbl + "     " + Pro_Name + " の " + "Form1" + std::string(20, ' ') + title;
}

void Start_Up(pm::Page& form1, const StartUpSteps& steps) {
    PubObj = &form1;
    MainForm = &form1;
    debugPrintHook = printDeveloperLine;
    form1.show();
    selectProgram(steps.program);
    Author_Lbl = "R.Kasumi";
    Pro_Name = std::string(steps.program.name);
    if (steps.loadCatalogs) steps.loadCatalogs();
    if (steps.settings) steps.settings();
    // Must follow Pro_Name, by which the project file's date is looked up, and precede
    // mainCaption, which prints the date. Changes the callbacks above make to the name or author
    // text show in the caption too.
    Pro_Date = programDate();
    form1.setCaption(mainCaption(steps.title));
    Form_Ini();
    // Runs after Form_Ini, so what it sets is not overwritten by that call.
    if (steps.reset) steps.reset();
}

void Start_Up(pm::Page& form1, const Program& program, const std::function<void()>& loadCatalogs,
              const std::function<void()>& settings, const std::string& title, const std::function<void()>& reset) {
    Start_Up(form1, StartUpSteps{program, loadCatalogs, settings, title, reset});
}

}  // namespace fw
