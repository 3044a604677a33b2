/*
 * Builds the viewer window of the bearing sequence and holds its restart, pause and page-label
 * steps. viewer() gathers the catalog loaders, the menu and the extra controls, and Form1 is
 * constructed from that design. Restart_Pages serves both as the display step and as the core of
 * the 再入力 entry; it resets the shared fw state and then hands over to Print_BeaBa_Pages. Controls
 * are looked up by name at each use, and a step whose control is not found is skipped.
 */
#include "groove_series_table.h"
#include "program.h"

#include <functional>
#include <utility>

#include "catalog_viewer/viewer.h"
#include "catalogs/ball_bearings.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/waiting.h"
#include "fw/window_handlers.h"
#include "linear_motion/lock_nut_table.h"

namespace groove_series_table {
namespace {

using pm::ControlKind;

// Every menu entry first hides the lower guide labels.
std::function<void()> afterHidingHints(std::function<void()> action) {
    // The action is moved into the closure, so the menu entry owns it after this function has
    // returned.
    return [action = std::move(action)] {
        fw::Sousa_Hide_5();
        action();
    };
}

// 再入力: the pages once more, then an empty page. Chosen while the pages
// wait, the running sequence is abandoned first.
void reenter() {
    // The clearing comes after Restart_Pages has returned, when the lock-nut page is still
    // showing. The first display calls Restart_Pages directly and so keeps that page.
    fw::Run_Sequence([] {
        Restart_Pages();
        if (fw::PubObj) fw::PubObj->cls();
    });
}

// The pause button: its own captions, and the running label shown only
// while the pages run on.
void pauseClicked() {
    // The shared click handler runs first, because the label's visibility is taken from Pause_On
    // as it stands afterwards; 0 means the pages are running.
    fw::cmdPause_Click(Form1);
    if (pm::Control* running = Form1.find(fw::names::lblPause)) running->setVisible(fw::Pause_On == 0);
}

// The name "lblPage" ties three places together: showPageNumber looks the label up by it, and the
// 印刷 entry passes it to printShownPage.
void addControls(pm::Page& p) {
    auto& page = p.add(ControlKind::Label, "lblPage");
    page.setAutoSize(true);
    page.setFontSize(10);
    page.move(206, 20);
    fw::addPauseButton(p, {.left = 206, .top = 3, .width = 21.4, .click = pauseClicked});
    fw::addPauseLabel(p, {.left = 206, .top = 12, .caption = "3秒間隔で表示"});
}

catalog_viewer::Viewer viewer() {
    return catalog_viewer::Viewer{
        .program = kProgram,
        .title = "単列 深溝 玉軸受け ﾃﾞｰﾀ    ( 重力 単位 )",
        .loadCatalogs =
            [] {
                // Both tables have to be filled before the display step: the series pages read the
                // bearings, and the last page reads Nut_Bea_.
                catalogs::d_BeaBa();
                linear_motion::d_Nut_Bea();
            },
        .settings = [] { fw::nInp = 0; },
        .display = Restart_Pages,
        .menu = {{"(ﾒﾆｭ-ﾊﾞｰ)", afterHidingHints(catalog_viewer::toggleGuidance)},
                 {"        再入力", afterHidingHints(reenter)},
                 {"        印刷", afterHidingHints([] { catalog_viewer::printShownPage({"lblPage"}); })},
                 {"        終了", afterHidingHints(catalog_viewer::endViewer)}},
        .addControls = addControls,
    };
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(viewer()));

// nCALC counts finished runs since the restart: it is zeroed here and raised by one at the end of
// Print_BeaBa_Pages. Ri_MAX is set again by each series page.
void Restart_Pages() {
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    Cls_Pause_Reset();
    Print_BeaBa_Pages();
}

// Since this hides the button, a caller that wants it on screen has to show it afterwards, as
// Print_BeaBa_Pages does.
void Cls_Pause_Reset() {
    if (fw::PubObj) fw::PubObj->cls();
    fw::Pause_On = 0;
    if (pm::Control* pause = fw::Ctl(fw::names::cmdPause)) {
        pause->setText("Puase");
        pause->setBackColor(fw::kPauseRunningBack);
        pause->setVisible(false);
    }
}

// The total is the constant kPages, not a count of the pages shown.
void showPageNumber(int page) {
    if (pm::Control* label = fw::Ctl("lblPage")) label->setText(fw::NumText(page) + " / " + fw::NumText(kPages));
}

}  // namespace groove_series_table
