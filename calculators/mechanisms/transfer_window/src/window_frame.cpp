/*
 * Gives a drawing window its shared controls and the handlers behind them. addDrawingControls
 * belongs to the page's design, and wireDrawingFrame then connects the events with the window's
 * own hooks. Loading turns guidance off and shows the first guide; an option click runs the draw
 * hook as a sequence; the menu and the close event both leave through back, which abandons a
 * running sequence first.
 */
#include "transfer_window/window_frame.h"

#include <memory>
#include <string>
#include <utility>

#include "fw/control_names.h"
#include "fw/form.h"
#include "fw/guidance.h"
#include "fw/messages.h"
#include "fw/page_design.h"
#include "fw/pause_button.h"
#include "fw/printing.h"
#include "fw/secondary_page.h"
#include "fw/state.h"
#include "fw/waiting.h"
#include "transfer_window/transfer_window.h"

namespace transfer_window {

namespace {

// Built on the first call and kept from then on; the keys must match the strings passed to guide.
const fw::GuideTable& guides() {
    static const fw::GuideTable table{
        {
            {.key = "STA",
             .lines = fw::fixedLines(
                 {"表示 を 指定して下さい", "", "ﾏｳｽの矢印を 表示 の何れかの〇に合わせ、ﾏｳｽの左ﾎﾞﾀﾝをｸﾘｯｸして下さい"})},
            {.key = "Calc", .lines = fw::fixedLines({"終了 の 表示が出るまで お待ち下さい"})},
            {.key = "End",
             .lines = fw::fixedLines({"表示 の変更がなければ 終了 か ﾒﾆｭ-ﾊﾞ- の 何れかを ｸﾘｯｸして下さい"})},
        },
        "Private Sub Sousa",
    };
    return table;
}

void back(pm::Page& p) {
    // Comes before leaving the page, or a drawing paused at a wait could go on for a window that
    // is already gone.
    fw::Abandon_Running();
    fw::backToMainForm(p);
}

}  // namespace

void addDrawingControls(pm::Page& p) {
    auto& frame = p.add(pm::ControlKind::Frame, "fraDraw");
    frame.setText("表示");
    frame.move(19.1, 26.5, 20, 15);
    static const char* const options[] = {"ｱﾆﾒ-ｼｮﾝ", "全ｽﾃｯﾌﾟ"};
    // The control index doubles as the drawing mode: 0 is kAnimation, 1 is kAllSteps.
    for (int i = 0; i <= 1; ++i) {
        auto& o = p.add(pm::ControlKind::OptionButton, "optDraw", i);
        o.setText(options[i]);
        o.setContainer("fraDraw");
        o.move(1.5, 4 + 5 * i, 17, 4.5);
    }
    fw::addPauseButton(p, {.left = 107.2, .top = 1.3, .width = 21.4, .height = 6});
    fw::addPauseLabel(p, {.left = 130, .top = 2.5, .transparent = true});
    for (const char* name : {"cmdCalc", "cmdDraw"}) {
        auto& c = p.add(pm::ControlKind::CommandButton, name);
        c.setText(std::string(name) == "cmdCalc" ? "計算" : "作図");
        c.setVisible(false);
    }
    fw::addFrameworkControls(p, {.guidesVisible = false, .transparentLabels = true});
    // The order fixes the index that the click handler switches on: 0 guidance, 1 back, 2 print, 3
    // end.
    static const char* const menu[] = {".", "        <--- 戻る", "     印刷 ", "     終了"};
    fw::addMenu(p, "mnu_Form2", menu);
}

void guide(const char* key) { fw::showGuide(guides(), key); }

void wireDrawingFrame(pm::Page& p, FrameHooks hooks) {
    // Shared, because the option and menu handlers both need the hooks and a running sequence
    // holds its own reference to them.
    auto h = std::make_shared<FrameHooks>(std::move(hooks));
    // Captured as a bare pointer, so the page object must outlive its handlers.
    pm::Page* page = &p;
    p.on(pm::Event::Load, "", [page](int) {
        // Starts with guidance off, so that the first click on menu entry 0 turns it on.
        fw::AN_Mode = 0;
        if (pm::Control* an = page->find(fw::names::lblAN)) an->setVisible(false);
        fw::PubObj = page;
        page->show();
        page->setCaption(fw::Pro_Name + "          " + fw::Pro_Date);
        if (pm::Control* esc = page->find(fw::names::txtEsc)) esc->setVisible(true);
        fw::Form_Ini();
        guide("STA");
        fw::Sousa_Hide_7();
    });
    // A drawing option: the option cleared so that it can be chosen again,
    // and the drawing run as a sequence.
    p.on(pm::Event::Click, "optDraw", [page, h](int index) {
        // An index other than kAnimation counts as all steps.
        const int mode = index == kAnimation ? kAnimation : kAllSteps;
        if (pm::Control* o = page->find("optDraw", index)) o->setValue(0);
        fw::Run_Sequence([h, mode] { h->draw(mode); });
    });
    p.on(pm::Event::Click, "mnu_Form2", [page, h](int index) {
        fw::Sousa_Hide_5();
        switch (index) {
            case 0:
                fw::setGuidance(*page, fw::AN_Mode == 0);
                // AN_Mode is read again after setGuidance, so the hook follows the mode now in
                // force.
                if (h->guidanceBoxes) h->guidanceBoxes(fw::AN_Mode != 0);
                break;
            case 1: back(*page); break;
            case 2:
                // The hook is optional, and calling an empty std::function would throw.
                if (h->printing) h->printing(true);
                fw::Printer_Print();
                if (h->printing) h->printing(false);
                break;
            case 3: fw::endProgram();
            default: break;
        }
    });
    // Closing the window takes the same path as menu entry 1.
    p.on(pm::Event::Close, "", [page](int) { back(*page); });
}

}  // namespace transfer_window
