#include "cogwheel_catalog_view.h"
#include "program.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "catalog_viewer/guide_line.h"
#include "catalog_viewer/paged_run.h"
#include "catalog_viewer/viewer.h"
#include "fw/control_names.h"
#include "fw/ctl.h"
#include "fw/display_time_options.h"
#include "fw/form.h"
#include "fw/number_text.h"
#include "fw/pause_button.h"
#include "fw/read_me.h"
#include "fw/state.h"
#include "fw/tables.h"
#include "fw/text.h"
#include "fw/waiting.h"
#include "fw/window_handlers.h"
#include "gears/helical_gear_catalog.h"

namespace cogwheel_catalog_view {
namespace {

using catalog_viewer::Disp_Sec;

void setShown(std::string_view name, bool shown) {
    if (pm::Control* c = fw::Ctl(name)) c->setVisible(shown);
}

void focusEsc() {
    if (pm::Control* esc = fw::Ctl(fw::names::txtEsc)) esc->page().setFocus(*esc);
}

// 再入力: the sequence again; the page is cleared once it has ended.
void restartAndClear() {
    Restart_Pages();
    if (fw::PubObj) fw::PubObj->cls();
}

// Every entry first hides the lower guide labels.
catalog_viewer::MenuEntry entry(const char* caption, std::function<void()> action) {
    return {caption, [action = std::move(action)] {
                fw::Sousa_Hide_5();
                action();
            }};
}

void addControls(pm::Page& page) {
    auto& end = page.add(pm::ControlKind::CommandButton, "cmdEnd");
    end.setText("終了");
    end.move(210, 78, 21.4, 7);
    end.setVisible(false);
    page.on(pm::Event::Click, "cmdEnd", [](int) { catalog_viewer::endViewer(); });
    fw::addDisplayTimeOptions(page, {.left = 210,
                                     .top = 15,
                                     .captions = {" 0.1", " 1", " 2", " 5", "10"},
                                     .preset = 3,
                                     .displayTime = &Disp_Sec,
                                     .showsTimeInPauseLabel = true});
    pm::Page* window = &page;
    fw::addPauseButton(page, {.left = 210, .top = 55, .click = [window] { fw::cmdPause_Click(*window); }});
    fw::addPauseLabel(page, {.left = 210, .top = 63});
}

}  // namespace

float moduleOf(int K) { return 0.5f * static_cast<float>(K) + 0.5f; }

std::string moduleText(int K) {
    char text[16];
    std::snprintf(text, sizeof text, " %.1f", static_cast<double>(moduleOf(K)));
    return text;
}

std::string designation(int K, float teeth) {
    char z[16];
    std::snprintf(z, sizeof z, "%03d", static_cast<int>(teeth));
    return "BH" + std::string(z) + moduleText(K) + "NF";
}

void Restart_Pages() {
    fw::nCALC = 0;
    fw::Ri_MAX = 0;
    Cls_Sousa_Hide();
    setShown("cmdEnd", false);
    focusEsc();
    Print_Gear_Pages();
}

namespace {

// The module and row counters live in this run only: a run abandoned at
// its wait leaves nothing behind for the next one.
void printPages() {
    focusEsc();
    Cls_Sousa_Hide();
    setShown(fw::names::cmdPause, true);
    setShown(fw::names::fraWait, true);
    if (fw::PubObj) fw::takeChosenDisplayTime(*fw::PubObj, Disp_Sec);

    for (int K = 1; K <= kModules; ++K) {
        printDimensionPage(K);
        fw::Wait_Sec(Disp_Sec);
        if (fw::PubObj) fw::PubObj->cls();
    }
    for (int K = 1; K <= kModules; ++K) {
        printPowerPage(K);
        fw::Wait_Sec(Disp_Sec);
        if (fw::PubObj) fw::PubObj->cls();
    }
    if (pm::Control* running = fw::Ctl(fw::names::lblPause)) {
        running->setText(fw::NumTextSigned(Disp_Sec) + "(sec) Wait");
        running->setVisible(true);
    }
    for (int K = 1; K <= kModules; ++K) {
        printTorquePage(K);
        fw::Wait_Sec(Disp_Sec);
        if (fw::PubObj) fw::PubObj->cls();
    }
    for (int K = 1; K <= kModules; ++K) {
        printPairPage(K);
        fw::Wait_Sec(Disp_Sec);
    }
}

// A finished run: the end guide and the end button, the pause controls
// hidden; the display-time frame stays.
void showFinished() {
    setShown(fw::names::lblPause, false);
    catalog_viewer::Sousa("End");
    setShown(fw::names::cmdPause, false);
    setShown("cmdEnd", true);
}

}  // namespace

// Only a run through all twenty pages counts as a calculation.
void Print_Gear_Pages() {
    catalog_viewer::runPages(Form1, printPages, showFinished);
    ++fw::nCALC;
}

void Read_Me_Show() {
    fw::Show_Read_Me(
        [] { fw::Moji_XY(1, 20, 15, -11, "ﾒｰｶｰ ヘリカルギアの伝達トルクと伝達容量を計算するためのソフトです。"); });
}

pm::Page Form1("Form1", catalog_viewer::viewerDesign(catalog_viewer::Viewer{
                            .program = kProgram,
                            .title = "ﾒｰｶｰ ﾍﾙｶﾙ ｷﾞﾔ  ﾃﾞｰﾀ    ( 重力 単位 )",
                            .loadCatalogs =
                                [] {
                                    gears::Gear_Data_Set();
                                    gears::Gear_Z_Set();
                                },
                            .settings = [] { fw::nInp = 0; },
                            .display = Restart_Pages,
                            .menu = {entry("(ﾒﾆｭ-ﾊﾞｰ)", catalog_viewer::toggleGuidance),
                                     entry("       再入力", [] { fw::Run_Sequence(restartAndClear); }),
                                     // The read-me page replaces the window: a running sequence
                                     // stops rather than go on drawing on the read-me page, and
                                     // leaves its window finished.
                                     entry("　     Read Me", [] { fw::Run_Sequence(Read_Me_Show); }),
                                     // The end button is hidden for the printout only; during
                                     // the sequence it stays hidden.
                                     entry("       印刷", [] { catalog_viewer::printShownPage({"cmdEnd"}); }),
                                     entry("       終了", catalog_viewer::endViewer)},
                            .addControls = addControls,
                        }));

}  // namespace cogwheel_catalog_view
