/*
 * Builds the viewer window and ties the table run and the graph run to it. Both catalogs are
 * loaded by the window's loader, Print_Red_Tables is the display and the redisplay entry, and the
 * graph button starts Graph_RedM. The runs share fw::PubObj as the page being drawn on and
 * catalog_viewer::Disp_Sec as the hold time of the rating pages.
 */
#include "cycloidal_drive_plot.h"
#include "program.h"

#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/display_time_options.h"
#include "fw/pause_button.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "gears/cycloidal_reducer_catalog.h"

namespace cycloidal_drive_plot {
namespace {

// The pause toggle of this window's button, also while the graph page is
// the current one (Pause_Chg works on the current page's button).
void pauseThisWindow() {
    pm::Page* current = fw::PubObj;
    fw::PubObj = &Form1;
    fw::Pause_Chg();
    // Graph_RedM clears and draws through PubObj after its waits, so the page has to be put back;
    // left on Form1, the next graph would wipe the tables.
    fw::PubObj = current;
}

void addControls(pm::Page& page) {
    fw::addDisplayTimeOptions(page, {.left = 210,
                                     .top = 15,
                                     .captions = {" 0.1", " 0.5", " 1", " 3", " 5"},
                                     .preset = 4,
                                     .visible = true,
                                     .displayTime = &catalog_viewer::Disp_Sec,
                                     .showsTimeInPauseLabel = true});
    fw::addPauseButton(page, {.left = 210, .top = 55, .click = pauseThisWindow});
    fw::addPauseLabel(page, {.left = 210, .top = 63});
    auto& draw = page.add(pm::ControlKind::CommandButton, fw::names::cmdDraw);
    draw.setText("グラフ");
    draw.move(210, 72, 21.4, 7);
    // Hidden at first; showFlangeTable makes it visible when the table run reaches its last page.
    draw.setVisible(false);
    // The graphs contain waits of their own, so they are started through Run_Sequence instead of
    // by a direct call.
    page.on(pm::Event::Click, fw::names::cmdDraw, [](int) { fw::Run_Sequence(Graph_RedM); });
}

}  // namespace

pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "機械要素 ﾃﾞｰﾀ    ( 重力 単位 )",
                            .loadCatalogs =
                                [] {
                                    // The display reads RedM_ for the rating pages and RedMB_V_
                                    // for the last one, so both loads belong here.
                                    gears::d_Red_Mkr_Rate();
                                    gears::d_Red_Mkr_Dim();
                                },
                            .display = Print_Red_Tables,
                            .menu = {{"(ﾒﾆｭ-ﾊﾞｰ)", catalog_viewer::toggleGuidance},
                                     {"       再表示", [] { catalog_viewer::redisplay(Print_Red_Tables); }},
                                     {"       印刷", [] { catalog_viewer::printShownPage(); }},
                                     {"       終了", catalog_viewer::endViewer}},
                            .addControls = addControls,
                        }));

}  // namespace cycloidal_drive_plot
