#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "pm/dump.h"
#include "pm/event_ended.h"
#include "pm/key_filter.h"
#include "pm/page.h"
#include "pm/text_metrics.h"
#include "pm/user_input.h"

using namespace pm;

namespace {

// A page with a frame holding two options, a loose option, a check box, a
// text box, a scroll bar (Min 50, Max 0) and a button; every event is logged.
struct Fixture {
    std::vector<std::string> log;
    int loads = 0;
    Page page{"TestForm", [](Page& p) {
                  p.add(ControlKind::Frame, "fraA").move(10, 10, 50, 30);
                  for (int i = 1; i <= 2; ++i) {
                      auto& o = p.add(ControlKind::OptionButton, "optA", i);
                      o.setContainer("fraA");
                      o.move(12, 12 + 6 * i, 20, 5);
                  }
                  p.add(ControlKind::OptionButton, "optB").move(70, 10, 20, 5);
                  p.add(ControlKind::CheckBox, "chkC").move(70, 20, 20, 5);
                  p.add(ControlKind::TextBox, "txtInp", 1).setText("  1000");
                  p.add(ControlKind::TextBox, "txtInp", 3).move(10, 60, 20, 5);
                  auto& v = p.add(ControlKind::VScrollBar, "vscT");
                  v.setMin(50);
                  v.setMax(0);
                  v.setSmallChange(5);
                  v.setLargeChange(10);
                  p.add(ControlKind::CommandButton, "cmdCalc").setText("計算");
              }};

    Fixture() {
        page.on(Event::Load, "", [this](int) { ++loads; });
        for (const char* name : {"optA", "optB", "chkC", "txtInp", "cmdCalc", "vscT"}) {
            for (Event e : {Event::Click, Event::Change, Event::GotFocus, Event::LostFocus}) {
                page.on(e, name, [this, name, e](int i) {
                    log.push_back(std::string(name) + (i >= 0 ? "(" + std::to_string(i) + ")" : "") + " " +
                                  eventName(e));
                });
            }
        }
        page.onKey("txtInp", [this](int i, int& k) {
            log.push_back("key " + std::to_string(k));
            if (k == 'x') k = 0;  // dropped
        });
    }
};

}  // namespace

TEST(TextMetrics, HalfWidthIsExactlyHalfAFullWidthCell) {
    EXPECT_EQ(cellCount("ﾒﾆｭ-ﾊﾞ-"), 7);
    EXPECT_EQ(cellCount("操作"), 4);
    EXPECT_EQ(cellCount("a操ｱ"), 4);
    EXPECT_NEAR(textWidth("操", 10), 10 * 25.4 / 72, 1e-12);
    EXPECT_NEAR(textWidth("A", 10), textWidth("操", 10) / 2, 1e-12);
    EXPECT_EQ(textWidth("", 10), 0);
    auto b = measureBlock("ab\r\r操作", 8);
    EXPECT_NEAR(b.width, textWidth("操作", 8), 1e-12);
    EXPECT_NEAR(b.height, 3 * textHeight(8), 1e-12);
    // Invalid UTF-8 never throws or overruns.
    EXPECT_EQ(cellCount(std::string("\xE6\x93", 2)), 2 * 2);
}

TEST(Page, LoadsImplicitlyOnceAndUnloadResets) {
    Fixture f;
    EXPECT_FALSE(f.page.loaded());
    ASSERT_NE(f.page.find("cmdCalc"), nullptr);
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.page.find("cmdMissing"), nullptr);
    EXPECT_EQ(f.page.find("txtInp", 2), nullptr);  // arrays may have gaps
    f.page.find("txtInp", 1)->setText("changed");
    f.page.line(0, 0, 10, 10, kBlack);
    f.page.unload();
    EXPECT_FALSE(f.page.loaded());
    f.page.show();
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.page.find("txtInp", 1)->text(), "  1000");
    EXPECT_TRUE(f.page.displayList().empty());
}

TEST(Page, OptionGroupsPerContainerAndEventsOnlyOnChange) {
    Fixture f;
    f.page.find("optA", 1)->setValue(1);
    f.page.find("optB")->setValue(1);  // another container: optA(1) stays
    EXPECT_EQ(f.page.find("optA", 1)->value(), 1);
    f.page.find("optA", 2)->setValue(1);
    EXPECT_EQ(f.page.find("optA", 1)->value(), 0);
    f.page.find("optA", 2)->setValue(1);  // already set: no second Click
    f.page.find("optA", 2)->setValue(0);  // a group may be left with none set
    EXPECT_EQ(f.page.find("optA", 2)->value(), 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"optA(1) Click", "optB Click", "optA(2) Click"}));
}

TEST(Page, ScrollBarWithMinAboveMaxClampsAndRaisesChange) {
    Fixture f;
    Control& v = *f.page.find("vscT");
    EXPECT_EQ(v.value(), 0);
    v.setValue(80);
    EXPECT_EQ(v.value(), 50);
    v.setValue(50);                // unchanged: no event
    user::scrollBy(v, false, +1);  // down moves toward Max (0)
    EXPECT_EQ(v.value(), 45);
    user::scrollBy(v, true, -1);
    EXPECT_EQ(v.value(), 50);
    v.setMin(40);  // range change clamps and reports the change
    EXPECT_EQ(v.value(), 40);
    std::vector<std::string> changes;
    for (auto& l : f.log)
        if (l == "vscT Change") changes.push_back(l);
    EXPECT_EQ(changes.size(), 4u);
}

TEST(Page, FocusMovesLostThenGotAndRefusesHiddenControls) {
    Fixture f;
    Control& a = *f.page.find("txtInp", 1);
    Control& b = *f.page.find("txtInp", 3);
    EXPECT_TRUE(f.page.setFocus(a));
    EXPECT_TRUE(f.page.setFocus(b));
    b.setVisible(false);
    EXPECT_FALSE(f.page.setFocus(b));  // already focused but hidden: refused without events
    f.page.find("fraA")->setVisible(false);
    EXPECT_FALSE(f.page.find("optA", 1)->shown());
    EXPECT_FALSE(f.page.setFocus(*f.page.find("optA", 1)));
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtInp(1) GotFocus", "txtInp(1) LostFocus", "txtInp(3) GotFocus"}));
}

TEST(Page, TypingGoesKeyByKeyThroughTheHandler) {
    Fixture f;
    Control& box = *f.page.find("txtInp", 3);
    user::type(box, "1x2");
    user::key(box, kKeyBackspace);
    user::key(box, kKeyEnter);
    EXPECT_EQ(box.text(), "1");
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtInp(3) GotFocus", "key 49", "txtInp(3) Change", "key 120", "key 50",
                                               "txtInp(3) Change", "key 8", "txtInp(3) Change", "key 13"}));
}

// The key filter sees every key of a control with a handler first; a key
// it drops reaches neither the handler nor the text.
TEST(Page, KeyFilterSeesKeysFirstAndMayDropThem) {
    Fixture f;
    std::vector<std::string> seen;
    setKeyFilter([&seen](Control& c, int& key) {
        seen.push_back(c.name() + "(" + std::to_string(c.index()) + ") " + std::to_string(key));
        if (key == '2') key = 0;
    });
    Control& box = *f.page.find("txtInp", 3);
    user::type(box, "12");
    user::click(*f.page.find("chkC"));
    setKeyFilter({});
    user::type(box, "2");
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(seen, (std::vector<std::string>{"txtInp(3) 49", "txtInp(3) 50"}));
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtInp(3) GotFocus", "key 49", "txtInp(3) Change", "txtInp(3) LostFocus",
                                               "chkC GotFocus", "chkC Click", "chkC LostFocus", "txtInp(3) GotFocus",
                                               "key 50", "txtInp(3) Change"}));
}

// A handler that ends its event (EventEnded) stops there: the click or key
// goes no further, and a handler that raised it goes on.
TEST(Page, AnEndedEventStopsItsHandlerOnly) {
    Fixture f;
    f.page.on(Event::Click, "cmdCalc", [&f](int) {
        f.log.push_back("calc read");
        throw EventEnded();
    });
    f.page.on(Event::Click, "optB", [&f](int) {
        f.page.raise(Event::Click, "cmdCalc");
        f.log.push_back("after calc");
    });
    f.page.onKey("txtInp", [&f](int, int& k) {
        if (k == pm::kKeyEnter) throw EventEnded();
        f.log.push_back("key " + std::to_string(k));
    });
    user::click(*f.page.find("cmdCalc"));
    f.page.raise(Event::Click, "optB");
    user::type(*f.page.find("txtInp", 3), "1\n2");
    EXPECT_EQ(f.page.find("txtInp", 3)->text(), "12");
    EXPECT_EQ(f.log, (std::vector<std::string>{"cmdCalc GotFocus", "calc read", "calc read", "after calc",
                                               "cmdCalc LostFocus", "txtInp(3) GotFocus", "key 49",
                                               "txtInp(3) Change", "key 50", "txtInp(3) Change"}));
}

TEST(Page, ClickMovesFocusFirst) {
    Fixture f;
    f.page.setFocus(*f.page.find("txtInp", 1));
    f.log.clear();
    user::click(*f.page.find("cmdCalc"));
    user::click(*f.page.find("chkC"));
    user::click(*f.page.find("chkC"));
    EXPECT_EQ(f.page.find("chkC")->value(), 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtInp(1) LostFocus", "cmdCalc GotFocus", "cmdCalc Click",
                                               "cmdCalc LostFocus", "chkC GotFocus", "chkC Click", "chkC Click"}));
}

TEST(Page, DrawingPersistsUntilClearedAndPrintAdvances) {
    Fixture f;
    f.page.setFontSize(10);
    f.page.setCurrentX(20);
    f.page.setCurrentY(30);
    f.page.print("AB", false);
    EXPECT_NEAR(f.page.currentX(), 20 + textWidth("AB", 10), 1e-9);
    f.page.print("操");
    EXPECT_EQ(f.page.currentX(), 0);
    EXPECT_NEAR(f.page.currentY(), 30 + textHeight(10), 1e-9);
    f.page.setDrawWidth(3);
    f.page.line(1, 2, 3, 4, 0xFF);
    ASSERT_EQ(f.page.displayList().size(), 3u);
    EXPECT_EQ(f.page.displayList()[2].width, 3);
    std::string d = dump(f.page);
    EXPECT_NE(d.find("text 20.00,30.00 size=10 colour=&H80000008 \"AB\""), std::string::npos) << d;
    EXPECT_NE(d.find("line 1.00,2.00 3.00,4.00 pen=&HFF/3/solid"), std::string::npos) << d;
    f.page.cls();
    EXPECT_TRUE(f.page.displayList().empty());
    EXPECT_EQ(f.page.currentY(), 0);
}

TEST(Page, TabMovesToACharacterColumn) {
    Fixture f;
    f.page.setFontSize(10);
    f.page.setCurrentY(5);
    f.page.tab(11);
    EXPECT_NEAR(f.page.currentX(), 10 * textWidth("a", 10), 1e-9);
    f.page.print("x", false);
    f.page.tab(3);  // behind the position: next line
    EXPECT_NEAR(f.page.currentY(), 5 + textHeight(10), 1e-9);
    f.page.tab(std::numeric_limits<int>::min());  // columns before the first are the first
    EXPECT_EQ(f.page.currentX(), 0);
}

TEST(Page, FramesMoveAndHideWhatTheyHold) {
    Fixture f;
    Control& frame = *f.page.find("fraA");
    Control& opt = *f.page.find("optA", 1);
    EXPECT_DOUBLE_EQ(opt.pageLeft(), 10 + 12);
    EXPECT_DOUBLE_EQ(opt.pageTop(), 10 + 18);
    frame.move(30, 40);
    EXPECT_DOUBLE_EQ(opt.pageLeft(), 30 + 12);
    EXPECT_DOUBLE_EQ(opt.pageTop(), 40 + 18);
    EXPECT_DOUBLE_EQ(f.page.find("optB")->pageLeft(), 70);  // on the page itself
    frame.setVisible(false);
    EXPECT_FALSE(opt.shown());
    EXPECT_TRUE(opt.visible());
}

TEST(Page, AlignmentIsAPropertyOfTheControlAndShowsInTheDump) {
    Page page("AlignForm", [](Page& p) { p.add(ControlKind::TextBox, "txtX").setText("1.5"); });
    Control& box = *page.find("txtX");
    EXPECT_EQ(box.align(), TextAlign::Left);
    EXPECT_EQ(dump(page).find("align="), std::string::npos);
    box.setAlign(TextAlign::Center);
    EXPECT_NE(dump(page).find(
                  "text=\"1.5\" at 0.00,0.00 size 20.00x5.00 fore=&H80000008 back=&HFFFFFF size=9.75 align=center"),
              std::string::npos)
        << dump(page);
}

// Unload forgets what the program set on the page at run time: the next Load
// starts from the design again.
TEST(Page, UnloadForgetsRunTimePageProperties) {
    Page page("PropsForm", [](Page& p) { p.setFontBold(true); });
    page.setBackColor(0xFF);
    page.setForeColor(0xFF00);
    page.setSize(100, 50);
    page.setMaximised(true);
    page.setFontSize(20);
    page.setDrawWidth(3);
    page.unload();
    page.load();
    EXPECT_EQ(page.backColor(), kWindowBackground);
    EXPECT_EQ(page.foreColor(), kWindowText);
    EXPECT_EQ(page.width(), 290);
    EXPECT_EQ(page.height(), 190);
    EXPECT_FALSE(page.maximised());
    EXPECT_EQ(page.font().size, FontSpec{}.size);
    EXPECT_TRUE(page.font().bold);  // the design's
    EXPECT_EQ(page.drawWidth(), 1);
}

// Drawing on a page, or setting one of its properties, loads it first: its
// Load runs before the drawing is added.
TEST(Page, DrawingOnAnUnloadedPageLoadsItFirst) {
    int loads = 0;
    Page page("DrawForm");
    page.on(Event::Load, "", [&](int) {
        ++loads;
        page.cls();
        page.print("Load");
    });
    page.line(1, 2, 3, 4, kBlack);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(page.displayList().size(), 2u);
    EXPECT_EQ(page.displayList()[0].text, "Load");
    EXPECT_EQ(page.displayList()[1].kind, Primitive::Kind::Line);
    page.unload();
    page.setCurrentX(5);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(page.currentX(), 5);
}

// What the user cannot reach (hidden, in a hidden frame, disabled, or of a
// kind that takes no such action) ignores the user: no focus, no event, no
// change.
TEST(UserInput, UnreachableControlsIgnoreTheUser) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> act;
        // clang-format off
    } cases[] = {
        {"type into a hidden box",
         [](Fixture& f) {
             f.page.find("txtInp", 3)->setVisible(false);
             user::type(*f.page.find("txtInp", 3), "12");
         }},
        {"type into a disabled box",
         [](Fixture& f) {
             f.page.find("txtInp", 3)->setEnabled(false);
             user::type(*f.page.find("txtInp", 3), "12");
         }},
        {"key into a disabled box",
         [](Fixture& f) {
             f.page.find("txtInp", 3)->setEnabled(false);
             user::key(*f.page.find("txtInp", 3), kKeyBackspace);
         }},
        {"type into a button", [](Fixture& f) { user::type(*f.page.find("cmdCalc"), "12"); }},
        {"click a disabled button",
         [](Fixture& f) {
             f.page.find("cmdCalc")->setEnabled(false);
             user::click(*f.page.find("cmdCalc"));
         }},
        {"click an option in a hidden frame",
         [](Fixture& f) {
             f.page.find("fraA")->setVisible(false);
             user::click(*f.page.find("optA", 1));
         }},
        {"scroll a hidden bar",
         [](Fixture& f) {
             f.page.find("vscT")->setVisible(false);
             user::scrollBy(*f.page.find("vscT"), true, 1);
         }},
        {"scroll a text box", [](Fixture& f) { user::scrollTo(*f.page.find("txtInp", 3), 7); }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.page.load();
        c.act(f);
        EXPECT_EQ(f.page.focus(), nullptr);
        EXPECT_TRUE(f.log.empty());
        EXPECT_EQ(f.page.find("txtInp", 3)->text(), "");
        EXPECT_EQ(f.page.find("txtInp", 3)->value(), 0);
        EXPECT_EQ(f.page.find("optA", 1)->value(), 0);
        EXPECT_EQ(f.page.find("vscT")->value(), 0);
    }
    // Nor does an unloaded page have a window to close.
    Fixture f;
    bool closed = false;
    f.page.on(Event::Close, "", [&](int) { closed = true; });
    user::close(f.page);
    EXPECT_FALSE(closed);
    EXPECT_EQ(f.loads, 0);
    // A hidden menu entry cannot be chosen.
    Page menuPage("MenuForm", [](Page& p) { p.add(ControlKind::Menu, "mnuMain", 1).setVisible(false); });
    int chosen = 0;
    menuPage.on(Event::Click, "mnuMain", [&](int) { ++chosen; });
    user::click(*menuPage.find("mnuMain", 1));
    EXPECT_EQ(chosen, 0);
}

// Steps set at run time take effect at once and reach the front end; a step
// past the end of int is clamped like any other move.
TEST(UserInput, ScrollStepsChangeAtRunTime) {
    struct Counter : PageObserver {
        int changes = 0;
        void controlChanged(Control&) override { ++changes; }
    } counter;
    Fixture f;
    Control& v = *f.page.find("vscT");
    f.page.addObserver(&counter);
    v.setLargeChange(20);
    v.setSmallChange(0);  // at least 1
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(v.smallChange(), 1);
    user::scrollBy(v, true, -1);  // up: toward Min 50
    EXPECT_EQ(v.value(), 20);
    user::scrollBy(v, false, -1);
    EXPECT_EQ(v.value(), 21);
    v.setMin(0);
    v.setMax(std::numeric_limits<int>::max());
    v.setValue(std::numeric_limits<int>::max() - 1);
    v.setLargeChange(std::numeric_limits<int>::max());
    user::scrollBy(v, true, 1);
    EXPECT_EQ(v.value(), std::numeric_limits<int>::max());
    v.setMin(std::numeric_limits<int>::min());
    user::scrollBy(v, true, -1);
    user::scrollBy(v, true, -1);
    user::scrollBy(v, true, -1);
    EXPECT_EQ(v.value(), std::numeric_limits<int>::min());
    f.page.removeObserver(&counter);
}

// Keys that press what has the focus: the same from a script and from the keyboard.
TEST(UserInput, EnterAndSpacePressButtons) {
    Fixture f;
    f.page.load();
    user::key(*f.page.find("cmdCalc"), kKeyEnter);
    user::key(*f.page.find("cmdCalc"), ' ');
    user::key(*f.page.find("chkC"), ' ');
    user::key(*f.page.find("chkC"), kKeyEnter);  // Enter does not toggle a check box
    EXPECT_EQ(f.page.find("chkC")->value(), 1);
    EXPECT_EQ(f.log, (std::vector<std::string>{"cmdCalc GotFocus", "cmdCalc Click", "cmdCalc Click",
                                               "cmdCalc LostFocus", "chkC GotFocus", "chkC Click"}));
}

// A handler that unloads its own page (a second window handing a value back
// and closing) deletes the control the user is acting on. The action must
// not touch it afterwards: the rest of a typed text reaches nothing, and the
// page loads anew with fresh controls next time. Under AddressSanitizer any
// read of the freed control fails this test.
TEST(UserInput, AHandlerMayUnloadItsOwnPage) {
    struct Case {
        const char* what;
        Event unloadOn;  // the event whose handler unloads the page
        std::function<void(Page&)> act;
    } cases[] = {
        {"Enter in a box", Event::KeyPress, [](Page& p) { user::type(*p.find("txtBack"), "12\nmore"); }},
        {"a key into a box", Event::KeyPress, [](Page& p) { user::key(*p.find("txtBack"), kKeyEnter); }},
        {"a click on a button", Event::Click, [](Page& p) { user::click(*p.find("cmdBack")); }},
        {"a change of a typed text", Event::Change, [](Page& p) { user::type(*p.find("txtBack"), "7\n8"); }},
        {"a scroll move", Event::Change, [](Page& p) { user::scrollTo(*p.find("vscBack"), 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page page("BackForm", [](Page& p) {
            p.add(ControlKind::TextBox, "txtBack").move(10, 10, 20, 5);
            p.add(ControlKind::CommandButton, "cmdBack").move(10, 20, 20, 5);
            p.add(ControlKind::VScrollBar, "vscBack").move(40, 10, 5, 20);
        });
        int unloads = 0;
        auto handBack = [&](int) {
            ++unloads;
            page.unload();
        };
        switch (c.unloadOn) {
            case Event::KeyPress:
                page.onKey("txtBack", [&](int, int& k) {
                    if (k == kKeyEnter) handBack(-1);
                });
                break;
            case Event::Click: page.on(Event::Click, "cmdBack", handBack); break;
            default:
                page.on(Event::Change, "txtBack", handBack);
                page.on(Event::Change, "vscBack", handBack);
                break;
        }
        page.show();
        c.act(page);
        EXPECT_EQ(unloads, 1);
        EXPECT_FALSE(page.loaded());
        // Loaded again, the page has its design's controls, untouched.
        EXPECT_EQ(page.find("txtBack")->text(), "");
        EXPECT_FALSE(page.find("txtBack")->retired());
    }
}

// A control kept past its page's unload inside an event is retired: never
// shown, it takes no changes and raises nothing on the page that replaced it.
TEST(UserInput, ARetiredControlRaisesNothing) {
    Page page("RetireForm", [](Page& p) { p.add(ControlKind::TextBox, "txtA"); });
    int changes = 0;
    page.on(Event::Change, "txtA", [&](int) { ++changes; });
    page.load();
    EventScope scope;
    Control* old = page.find("txtA");
    page.unload();
    page.load();
    ASSERT_TRUE(old->retired());
    EXPECT_FALSE(old->shown());
    EXPECT_FALSE(Page::canFocus(*old));
    old->setText("x");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(page.find("txtA")->text(), "");
}
