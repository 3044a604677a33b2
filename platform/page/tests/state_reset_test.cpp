// The registry of state resets unloads every page without running program
// code, as it does before every test.
#include <gtest/gtest.h>

#include "pm/page.h"
#include "resets/registry.h"

namespace {

TEST(StateResets, UnloadEveryPageQuietly) {
    int unloads = 0;
    pm::Page page("Dirty", [](pm::Page& p) { p.add(pm::ControlKind::Label, "lblA"); });
    page.on(pm::Event::Unload, "", [&](int) { ++unloads; });
    page.show();
    page.print("drawn");
    ASSERT_EQ(pm::Pages::active(), &page);

    resets::runAll();

    EXPECT_FALSE(page.loaded());
    EXPECT_FALSE(page.visible());
    EXPECT_TRUE(page.controls().empty());
    EXPECT_TRUE(page.displayList().empty());
    EXPECT_EQ(pm::Pages::active(), nullptr);
    EXPECT_EQ(unloads, 0);
    // The page keeps its handlers and loads again from its design.
    EXPECT_NE(page.find("lblA"), nullptr);
}

}  // namespace
