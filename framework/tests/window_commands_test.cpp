#include "fw/window_commands.h"

#include <gtest/gtest.h>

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

}  // namespace
