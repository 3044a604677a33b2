/*
 * Runs the cylinder catalog as a timed sequence of pages. Form1 is built from a viewer description
 * that names Print_Cyl as its display routine and also hands it to the menu. Print_Cyl shows the
 * pause controls, resets the shared drawing settings, then draws a page and waits for each type in
 * turn. The display-time options write Disp_Sec, which the waits read.
 */
#include "hydraulic_actuator_sizes.h"
#include "program.h"

#include <utility>
#include <vector>

#include "catalog_viewer/viewer.h"
#include "cylinder_page.h"
#include "cylinders/cylinder_catalog.h"
#include "cylinders/cylinder_state.h"
#include "drawing/kit_state.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/display_time_options.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "fw/window_handlers.h"

namespace hydraulic_actuator_sizes {
namespace {

using catalog_viewer::Disp_Sec;

void setShown(fw::ControlName name, bool shown) {
    if (pm::Control* c = fw::Ctl(name)) c->setVisible(shown);
}

// The cylinder every page draws: bore 80, stroke 150, rod retracted, one
// cylinder at 140 kgf/cm^2, knuckle spans 530 and 600, at scale 1/4.
void cylinderSettings() {
    // Ko is model mm per page mm, so the 80 mm bore is drawn 20 mm high. These are shared globals,
    // set again on every run so that earlier values cannot leak into the figures.
    drawing::Ko = 4;
    drawing::Xoo = drawing::Yoo = drawing::Aoo = 0;
    cylinders::N_Cyl = 1;
    cylinders::Dc = 80;
    cylinders::Sc = 150;
    cylinders::P_Cyl = 140;
    cylinders::L_kn_T = 530;
    cylinders::L_kn_B = 600;
}

// Pausing hides the display time; resuming shows it again.
void pauseClicked(pm::Page& window) {
    // The click is handled first, so that Pause_On is read in its new state.
    fw::cmdPause_Click(window);
    if (pm::Control* time = window.find(fw::names::lblPause)) time->setVisible(fw::Pause_On == 0);
}

void addControls(pm::Page& page) {
    fw::addDisplayTimeOptions(page, {.left = 210,
                                     .top = 15,
                                     .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                     .preset = 4,
                                     .displayTime = &Disp_Sec,
                                     .showsTimeInPauseLabel = true});
    // The handler keeps the page's address after this call returns, so the page must stay where it
    // is while the button exists.
    pm::Page* window = &page;
    fw::addPauseButton(page, {.left = 210, .top = 55, .click = [window] { pauseClicked(*window); }});
    fw::addPauseLabel(page, {.left = 210, .top = 63});
    // Both buttons occupy the same rectangle and start hidden.
    for (const auto& [name, caption] : {std::pair{fw::names::cmdDraw, "作図"}, std::pair{fw::names::cmdCalc, "計算"}}) {
        auto& button = page.add(pm::ControlKind::CommandButton, name);
        button.setText(caption);
        button.move(210, 75, 21.4, 7);
        button.setVisible(false);
    }
}

std::vector<catalog_viewer::MenuEntry> menu() {
    // The print action is replaced by position, so this depends on standardMenu keeping it as the
    // third entry.
    auto entries = catalog_viewer::standardMenu(Print_Cyl);
    // The display-time frame stays off the printout.
    entries[2].action = [] { catalog_viewer::printShownPage({fw::names::fraWait}); };
    return entries;
}

}  // namespace

void Print_Cyl() {
    setShown(fw::names::cmdPause, true);
    setShown(fw::names::lblPause, true);
    setShown(fw::names::fraWait, true);
    if (fw::PubObj) fw::optWait_Click(*fw::PubObj, Disp_Sec);
    cylinderSettings();
    // The shared cylinders::Kc is itself the loop counter, so nothing called in the body may
    // change it; after a full run it is one past the last type.
    for (cylinders::Kc = 1; cylinders::Kc <= cylinders::kTypes; ++cylinders::Kc) {
        drawTypePage(cylinders::Kc);
        // Disp_Sec is read afresh for each page, so a newly chosen time counts from the next wait.
        fw::Wait_Sec(Disp_Sec);
    }
}

pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "油圧ｼﾘﾝﾀﾞ ﾃﾞｰﾀ",
                            .loadCatalogs = [] { cylinders::d_Cyl(); },
                            .display = Print_Cyl,
                            .menu = menu(),
                            .addControls = addControls,
                        }));

}  // namespace hydraulic_actuator_sizes
