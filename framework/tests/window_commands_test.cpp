/*
 * Checks that commands act on the window they belong to, even when another page is current at the
 * moment they are chosen. Direct calls, the Enter key, clicks and menu entries each make PubObj
 * point to that window before the work runs. The tests therefore set PubObj to a second page first
 * and record what the work sees.
 */
#include "fw/window_commands.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"
#include "pm/page.h"
#include "svc/headless.h"

namespace {

// A command chosen while another page is current still works on its window.
TEST(RunOnWindow, RunsTheWorkWithPubObjOnTheWindow) {
    svc::ScopedHeadless services;
    pm::Page window("Window");
    pm::Page other("Other");
    fw::PubObj = &other;
    pm::Page* seen = nullptr;
    int runs = 0;
    fw::runOnWindow(window, [&] {
        seen = fw::PubObj;
        ++runs;
    });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seen, &window);
}

// Enter alone runs the work on its window, with the box's index; the key
// is dropped so the box never sees it.
TEST(EnterRunsOnWindow, EnterRunsTheWorkOnTheWindowOtherKeysPass) {
    svc::ScopedHeadless services;
    pm::Page window("Window");
    pm::Page other("Other");
    std::vector<int> ran;
    pm::Page* seen = nullptr;
    const auto handler = fw::enterRunsOnWindow(window, [&](int i) {
        ran.push_back(i);
        seen = fw::PubObj;
    });
    fw::PubObj = &other;
    int key = '7';
    // The key is passed by reference, so the handler can consume it. Any key but Enter must come
    // back unchanged and run nothing.
    handler(2, key);
    EXPECT_EQ(key, '7');
    EXPECT_TRUE(ran.empty());
    key = pm::kKeyEnter;
    handler(2, key);
    // A key set to 0 counts as dropped, while the index 2 has still reached the work.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_EQ(seen, &window);
}

// A click on any control of a command's array runs its work with the
// control's index, on its window.
TEST(WireClickCommands, ClicksRunTheirCommandsOnTheWindow) {
    svc::ScopedHeadless services;
    // The handlers stored in the page keep references to these variables, so they are declared
    // before the window.
    std::vector<std::pair<char, int>> ran;
    pm::Page* seen = nullptr;
    pm::Page window("Window", [&](pm::Page& p) {
        p.add(pm::ControlKind::CommandButton, fw::names::cmdCalc);
        for (int i = 1; i <= 2; ++i) p.add(pm::ControlKind::OptionButton, fw::names::optUse, i);
        fw::wireClickCommands(p, {{fw::names::cmdCalc, [&](int i) { ran.emplace_back('c', i); }},
                                  {fw::names::optUse, [&](int i) {
                                       ran.emplace_back('u', i);
                                       seen = fw::PubObj;
                                   }}});
    });
    window.load();
    pm::Page other("Other");
    // Made current only after loading, so the window seen later must have been set by the click
    // itself.
    fw::PubObj = &other;
    window.raise(pm::Event::Click, fw::names::optUse, 2);
    window.raise(pm::Event::Click, fw::names::cmdCalc);
    // A control outside an array passes index -1 to its command, which is why the single button
    // logs -1.
    EXPECT_EQ(ran, (std::vector<std::pair<char, int>>{{'u', 2}, {'c', -1}}));
    EXPECT_EQ(seen, &window);
}

// Every entry hides the guide's lower lines first; entry 0 is the guidance
// switch, the window's commands follow.
TEST(RunMenu, HidesTheLowerGuidesThenRunsTheEntry) {
    svc::ScopedHeadless services;
    pm::Page window("Window", [](pm::Page& p) {
        for (int i = 0; i <= 9; ++i) p.add(pm::ControlKind::Label, fw::names::lblSousa, i);
        // Hidden at the start, so that its appearance at the end can only come from entry 0.
        p.add(pm::ControlKind::Label, fw::names::lblAN).setVisible(false);
        p.add(pm::ControlKind::Frame, fw::names::fraRef);
    });
    window.load();
    pm::Page other("Other");
    std::vector<int> ran;
    for (bool hides : {false, true}) {
        // Entry n runs commands[n - 1], so 1 and 3 have work, 2 is an empty function and 4 lies
        // past the end.
        const fw::MenuBar bar{.commands = {[&ran] { ran.push_back(1); }, {}, [&ran] { ran.push_back(3); }},
                              .hidesReference = hides};
        for (int n : {1, 2, 3, 4, -1}) {
            SCOPED_TRACE(testing::Message() << "entry " << n << (hides ? " hiding" : ""));
            fw::PubObj = &other;
            // An earlier entry may have hidden these, so they are shown again before each call.
            window.find(fw::names::lblSousa, 4)->setVisible(true);
            window.find(fw::names::lblSousa, 5)->setVisible(true);
            window.find(fw::names::fraRef)->setVisible(true);
            // The result tells whether a command ran. For 2, 4 and -1 it is false, yet the guide
            // lines are still hidden and the window is still made current.
            EXPECT_EQ(fw::runMenu(window, bar, n), n == 1 || n == 3);
            EXPECT_EQ(fw::PubObj, &window);
            EXPECT_TRUE(window.find(fw::names::lblSousa, 4)->visible());
            EXPECT_FALSE(window.find(fw::names::lblSousa, 5)->visible());
            EXPECT_EQ(window.find(fw::names::fraRef)->visible(), !hides);
        }
        EXPECT_EQ(ran, (std::vector<int>{1, 3}));
        ran.clear();
    }
    fw::AN_Mode = 0;
    // Entry 0 works with an empty bar because it does not come from the command list; it turns
    // AN_Mode from 0 to -1 and shows the label.
    EXPECT_TRUE(fw::runMenu(window, {}, 0));
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(window.find(fw::names::lblAN)->visible());
}

}  // namespace
