/*
 * Connects a secondary page's Close event and menu to guidance, the way back, printing and the
 * program's end, filling in a default for a missing back or print action. AN_Mode holds the
 * guidance state, -1 for on and 0 for off, and the label lblAN follows it when the page has one.
 */
#include "fw/secondary_page.h"

#include <utility>

#include "fw/control_names.h"
#include "fw/messages.h"
#include "fw/printing.h"
#include "fw/state.h"

namespace fw {

void setGuidance(pm::Page& page, bool on) {
    AN_Mode = on ? -1 : 0;
    if (pm::Control* an = page.find(names::lblAN)) an->setVisible(on);
}

void toggleGuidance() {
    if (PubObj)
        setGuidance(*PubObj, AN_Mode == 0);
    else
        AN_Mode = AN_Mode == 0 ? -1 : 0;
}

void backToMainForm(pm::Page& page) {
    page.unload();
    PubObj = MainForm;
    if (MainForm) MainForm->show();
}

void onSecondaryMenu(pm::Page& page, const std::string& menuName, SecondaryMenu actions) {
    pm::Page* p = &page;
    if (!actions.back) actions.back = [p] { backToMainForm(*p); };
    if (!actions.print) actions.print = [] { Printer_Print(); };
    // back is copied here because the next handler moves actions away.
    page.on(pm::Event::Close, "", [back = actions.back](int) { back(); });
    page.on(pm::Event::Click, menuName, [p, actions = std::move(actions)](int index) {
        switch (index) {
            case 0: setGuidance(*p, AN_Mode == 0); break;
            case 1: actions.back(); break;
            case 2: actions.print(); break;
            case 3: endProgram();
            default: break;
        }
    });
}

}  // namespace fw
