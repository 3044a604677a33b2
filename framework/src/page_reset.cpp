/*
 * Brings a page back to a starting state, with a PageReset record choosing the steps: clearing the
 * drawing, emptying labels, releasing the pause, hiding buttons and unsetting options. The named
 * routines below each pass a fixed record to resetPage. Looked-up controls are tested before use,
 * so a page lacking some of them can be reset too.
 */
#include "fw/page_reset.h"

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "pm/page.h"

namespace fw {
namespace {

// Options 1 to 50 are tried and gaps are skipped; one numbered 51 or more would keep its value and
// stay visible.
constexpr int kOptionRows = 50;

void hide(pm::Page* window, std::string_view name, int index = -1) {
    if (pm::Control* c = CtlOn(window, name, index)) c->setVisible(false);
}

// The label over a column of options, and the options unset and hidden.
void hideOptions(pm::Page* window, ControlName label, ControlName option) {
    hide(window, label);
    for (int i = 1; i <= kOptionRows; ++i) {
        if (pm::Control* o = CtlOn(window, option, i)) {
            o->setValue(0);
            o->setVisible(false);
        }
    }
}

}  // namespace

// Clear::Window wipes the page handed in, while Clear::Current wipes PubObj, which may be another
// page; the control steps work on the page handed in either way.
void resetPage(pm::Page* window, const PageReset& reset) {
    switch (reset.clear) {
        case PageReset::Clear::None: break;
        case PageReset::Clear::Window:
            if (window) window->cls();
            break;
        case PageReset::Clear::Current:
            if (PubObj) PubObj->cls();
            break;
    }
    // The last index is included: 0 empties one label, a negative value none.
    for (int i = 0; i <= reset.sideListLast; ++i)
        if (pm::Control* l = CtlOn(window, names::lblOOF, i)) l->setText("");
    if (reset.releasePause) Pause_On = 0;
    if (reset.pauseButtonReset) {
        if (pm::Control* pause = CtlOn(window, names::cmdPause)) {
            pause->setText(reset.pauseCaption);
            pause->setBackColor(kPauseRunningBack);
        }
    }
    if (reset.hideCalc) hide(window, names::cmdCalc);
    if (reset.hidePause) hide(window, names::cmdPause);
    switch (reset.guides) {
        case PageReset::Guides::Kept: break;
        case PageReset::Guides::Hidden:
            for (int i = 0; i < kGuideLabels; ++i) hide(window, names::lblSousa, i);
            break;
        case PageReset::Guides::Emptied:
            // Starts at 1, so guide label 0 keeps its text, whereas hiding covers label 0 too.
            for (int i = 1; i < kGuideLabels; ++i)
                if (pm::Control* l = CtlOn(window, names::lblSousa, i)) l->setText("");
            break;
    }
    if (!reset.hiddenFrame.empty()) hide(window, reset.hiddenFrame);
    // These options lose their value but stay visible, unlike those passed to hideOptions.
    for (int i = 1; i <= reset.unsetOptionsLast; ++i)
        if (pm::Control* o = CtlOn(window, reset.unsetOptions, i)) o->setValue(0);
    if (reset.adoptOptions) hideOptions(window, names::lblUse, names::optUse);
    if (reset.deleteOptions) hideOptions(window, names::lblCut, names::optCut);
}

void Use_Clr(pm::Page& window) { resetPage(&window, kUseClr); }

void Cls_Hide(pm::Page& window) { resetPage(&window, kClsHide); }
void Page_Clear(pm::Page& window) { resetPage(&window, kPageClear); }

void Cls_Use() { resetPage(MainForm, kClsUse); }

void Cls_Use_Pub(pm::Page& window) { resetPage(&window, kClsUsePub); }

void Cls_OOF(pm::Page& window) { resetPage(&window, kClsOOF); }

void Cls_Clr(pm::Page& window) { resetPage(&window, kClsClr); }

// The clearing comes first so that it cannot wipe what clsSet puts on the page. An empty function
// is skipped, since calling it would throw.
void Cls_Clr_Set(pm::Page& window, const std::function<void()>& clsSet) {
    Cls_Clr(window);
    if (clsSet) clsSet();
}

}  // namespace fw
