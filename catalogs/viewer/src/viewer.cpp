/*
 * Builds the window shared by the catalog viewers from a Viewer description: frame, menu and event
 * handlers. Loading the page runs the start-up steps with the display among them, a menu click
 * runs the entry's action on that window, and closing ends the program. Disp_Sec is the display
 * time shared by the pages and their controls.
 */
#include "catalog_viewer/viewer.h"

#include <memory>
#include <utility>

#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/startup.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "resets/registry.h"

namespace catalog_viewer {

float Disp_Sec = 0;

namespace {
void resetViewer() { Disp_Sec = 0; }
// Registers the reset so that a time chosen in one run does not carry over into the next.
RESETS_ENTRY("catalog viewer", resets::Layer::Modules, &resetViewer);
}  // namespace

namespace {

using pm::ControlKind;

// A command from the window's menu works on the window, also while a
// second page (a read-me or graph page) is the current one.
void chooseMenu(pm::Page& window, const Viewer& viewer, int index) {
    fw::Mnu_Index = static_cast<int16_t>(index);
    fw::PubObj = &window;
    // An index outside the menu has no action, though Mnu_Index has already taken it.
    if (index < 0 || static_cast<std::size_t>(index) >= viewer.menu.size()) return;
    if (const auto& action = viewer.menu[static_cast<std::size_t>(index)].action) action();
}

// The display step refers to the viewer without copying it, so the viewer must live as long as the
// page can run it.
void start(pm::Page& page, const Viewer& viewer) {
    fw::Start_Up(page, fw::StartUpSteps{viewer.program, viewer.loadCatalogs, viewer.settings, viewer.title,
                                        [&viewer] { fw::Run_Sequence(viewer.display); }});
}

}  // namespace

void redisplay(const std::function<void()>& display) {
    if (display) fw::Run_Sequence(display);
}

void printShownPage(std::initializer_list<std::string_view> hidden) {
    pm::Page* page = fw::PubObj;
    std::vector<pm::Control*> restore;
    for (std::string_view name : hidden) {
        pm::Control* c = fw::CtlOn(page, name);
        // Only controls visible now are remembered, so one that was already hidden stays hidden
        // after printing.
        if (c && c->visible()) {
            c->setVisible(false);
            restore.push_back(c);
        }
    }
    // A window closed meanwhile has lost its controls: nothing to show again.
    auto showAgain = [&] {
        if (page && page->loaded())
            for (pm::Control* c : restore) c->setVisible(true);
    };
    // The controls come back also when printing throws, and the exception still reaches the
    // caller.
    try {
        fw::Printer_Print();
    } catch (...) {
        showAgain();
        throw;
    }
    showAgain();
}

void endViewer() { fw::endProgram(); }

std::vector<MenuEntry> standardMenu(std::function<void()> display, std::string endCaption) {
    return {
        {"(ﾒﾆｭ-ﾊﾞｰ)", toggleGuidance},
        {"        再表示", [display = std::move(display)] { redisplay(display); }},
        {"        印刷", [] { printShownPage(); }},
        {std::move(endCaption), endViewer},
    };
}

void designFrame(pm::Page& p, const std::vector<MenuEntry>& menu) {
    p.setMaximised(true);
    p.setBackColor(pm::kWhite);
    fw::addFrameworkControls(p, {.guidesVisible = false});

    // The control index equals the entry's position in the menu; chooseMenu relies on this to find
    // the action.
    for (std::size_t i = 0; i < menu.size(); ++i)
        p.add(ControlKind::Menu, fw::names::mnu_Form1, static_cast<int>(i)).setText(menu[i].caption);
}

pm::Page::Design viewerDesign(Viewer v) {
    // Each handler that needs the viewer shares ownership of it, so it outlives this call and the
    // design can be applied to more than one page.
    auto viewer = std::make_shared<const Viewer>(std::move(v));
    return [viewer](pm::Page& page) {
        designFrame(page, viewer->menu);
        if (viewer->addControls) viewer->addControls(page);
        page.on(pm::Event::Load, "", [viewer, &page](int) { start(page, *viewer); });
        page.on(pm::Event::Click, fw::names::mnu_Form1,
                [viewer, &page](int index) { chooseMenu(page, *viewer, index); });
        page.on(pm::Event::Close, "", [](int) { endViewer(); });
    };
}

}  // namespace catalog_viewer
