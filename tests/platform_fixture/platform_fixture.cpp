/*
 * Builds two pages on first use and keeps them for the rest of the run, with handlers that report
 * through one shared log. Some handlers wait while serving further events, so one can run inside
 * another, and the log shows how they nested. Pages, log and tick counter outlive a single test,
 * so they have to be reset between tests.
 */
#include "platform_fixture.h"

#include <utility>

#include "resets/registry.h"
#include "svc/services.h"

namespace platform_fixture {

using pm::ControlKind;
using pm::Event;

namespace {

int g_ticks = 0;

void note(const std::string& s) { log().push_back(s); }

// Waits a number of seconds while serving events.
void waitSeconds(double s) {
    // The deadline follows the services' clock: started at 5 with s = 2, the wait goes on while
    // that clock reads below 7.
    auto& sv = svc::services();
    double start = sv.monotonicSeconds();
    sv.waitWhile([&] { return sv.monotonicSeconds() < start + s; });
}

void designMain(pm::Page& p) {
    p.add(ControlKind::Frame, "fraWait").move(10, 20, 40, 25);
    p.find("fraWait")->setText("表示時間");
    for (int i = 1; i <= 3; ++i) {
        auto& o = p.add(ControlKind::OptionButton, "optWait", i);
        o.setContainer("fraWait");
        o.move(2, 6 * i, 30, 5);  // inside the frame
        o.setText(std::to_string(i) + " 秒");
    }
    p.add(ControlKind::CheckBox, "chkGrid").move(60, 20, 30, 5);
    p.find("chkGrid")->setText("格子");
    auto& v = p.add(ControlKind::VScrollBar, "vscT_Wait");
    v.move(100, 20, 5, 40);
    v.setMin(50);
    v.setMax(0);
    v.setSmallChange(1);
    v.setLargeChange(10);
    v.setValue(30);
    p.add(ControlKind::TextBox, "txtInp", 1).move(60, 30, 25, 5);
    p.add(ControlKind::Label, "lblTick").move(60, 40, 40, 5);
    p.add(ControlKind::CommandButton, "cmdLoop").move(10, 60, 25, 7);
    p.find("cmdLoop")->setText("連続");
    p.add(ControlKind::CommandButton, "cmdNested").move(40, 60, 25, 7);
    p.find("cmdNested")->setText("入れ子");
    p.add(ControlKind::CommandButton, "cmdForm2").move(70, 60, 25, 7);
    p.find("cmdForm2")->setText("次頁");
    auto& t = p.add(ControlKind::Timer, "Timer1");
    t.setInterval(1000);
    t.setEnabled(true);
    const char* menu[] = {"(ﾒﾆｭ-ﾊﾞｰ)", "再表示", "終了"};
    // The array position becomes the index that the mnuMain handler tests: 1 waits and 2 ends the
    // program, so the order of the entries matters.
    for (int i = 0; i < 3; ++i) p.add(ControlKind::Menu, "mnuMain", i).setText(menu[i]);
}

void designSecond(pm::Page& p) {
    p.add(ControlKind::Label, "lblTitle").move(10, 10, 60, 6);
    p.find("lblTitle")->setText("第二頁");
    p.add(ControlKind::Menu, "mnuBack", 0).setText("<--- 戻る");
}

void wireMain(pm::Page& page) {
    page.on(Event::Load, "", [&page](int) {
        page.setCaption("platform fixture");
        page.show();
        note("Form1 Load");
    });
    page.on(Event::Click, "optWait", [](int i) { note("optWait(" + std::to_string(i) + ") Click"); });
    page.on(Event::Click, "chkGrid",
            [&page](int) { note("chkGrid " + std::to_string(page.find("chkGrid")->value())); });
    page.on(Event::Change, "vscT_Wait",
            [&page](int) { note("vscT_Wait " + std::to_string(page.find("vscT_Wait")->value())); });
    page.onKey("txtInp", [&page](int i, int& k) {
        if (k == pm::kKeyEnter) note("Enter " + page.find("txtInp", i)->text());
    });
    page.on(Event::Timer, "Timer1",
            [&page](int) { page.find("lblTick")->setText("tick " + std::to_string(++g_ticks)); });
    // The note follows the box, so a round appears in the log only once its box has returned. The
    // answer is not looked at: Cancel also goes on to the next round.
    page.on(Event::Click, "cmdLoop", [&page](int) {
        for (int round = 1; round <= 3; ++round) {
            page.cls();
            page.setCurrentX(10);
            page.setCurrentY(80);
            page.print("round " + std::to_string(round));
            waitSeconds(1);
            svc::services().msgBox("round " + std::to_string(round), svc::kOkCancel, "cmdLoop");
            note("round " + std::to_string(round));
        }
    });
    page.on(Event::Click, "cmdNested", [](int) {
        note("nested outer");
        waitSeconds(2);
        note("nested after");  // never reached when the program ends inside
    });
    page.on(Event::Click, "cmdForm2", [](int) { secondPage().show(); });
    // Chosen while cmdNested waits, entry 1 finishes before the outer handler resumes, so the log
    // reads nested outer, menu 1, menu 1 done, nested after.
    page.on(Event::Click, "mnuMain", [](int i) {
        note("menu " + std::to_string(i));
        if (i == 1) {
            waitSeconds(1);  // a nested wait inside a running wait
            note("menu 1 done");
        }
        if (i == 2) svc::services().endProgram();
    });
    page.on(Event::Close, "", [](int) { svc::services().endProgram(); });
}

void wireSecond(pm::Page& page) {
    page.on(Event::Load, "", [](int) { note("Form2 Load"); });
    auto back = [&page](int) {
        page.unload();
        mainPage().show();
        note("back");
    };
    page.on(Event::Click, "mnuBack", back);
    page.on(Event::Close, "", back);
}

}  // namespace

std::vector<std::string>& log() {
    static std::vector<std::string> l;
    return l;
}

pm::Page& mainPage() {
    static pm::Page page("Form1", designMain);
    // The comma expression gives the void call a value to initialise a static with, so wiring runs
    // once, after the page exists. wireMain must use its argument and not call mainPage()
    // directly, which would re-enter this initialisation.
    [[maybe_unused]] static const bool wired = (wireMain(page), true);
    return page;
}

pm::Page& secondPage() {
    static pm::Page page("Form2", designSecond);
    [[maybe_unused]] static const bool wired = (wireSecond(page), true);
    return page;
}

// The log is cleared after the unloads, so notes made while unloading go too. Handlers that a test
// replaced stay replaced here.
void reset() {
    mainPage().unload();
    secondPage().unload();
    log().clear();
    g_ticks = 0;
}

namespace {

// Between tests, also the handlers as the fixture wires them: a test may
// replace one to provoke a fault.
void resetBetweenTests() {
    // The accessor wires its page on the first call, so the handlers are cleared before they are
    // wired again.
    for (auto [page, wire] : {std::pair{&mainPage(), &wireMain}, std::pair{&secondPage(), &wireSecond}}) {
        page->unloadQuietly();
        page->clearHandlers();
        wire(*page);
    }
    log().clear();
    g_ticks = 0;
}

RESETS_ENTRY("platform fixture", resets::Layer::Programs, &resetBetweenTests);

}  // namespace

}  // namespace platform_fixture
