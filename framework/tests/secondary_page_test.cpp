#include "fw/secondary_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fw/control_names.h"
#include "fw/state.h"
#include "pm/user_input.h"
#include "svc/headless.h"

namespace {

// The pages' own tests cover the shared entries; here: a page's own back
// and print replace the shared ones everywhere they are reached.
TEST(SecondaryMenu, OwnBackAndPrintServeTheirEntriesAndClosing) {
    svc::ScopedHeadless services;
    std::vector<std::string> done;
    pm::Page page("Second", [&done](pm::Page& p) {
        p.add(pm::ControlKind::Label, fw::names::lblAN);
        for (int i = 0; i <= 3; ++i) p.add(pm::ControlKind::Menu, "mnu_Second", i);
        fw::onSecondaryMenu(
            p, "mnu_Second",
            {.back = [&done] { done.push_back("back"); }, .print = [&done] { done.push_back("print"); }});
    });
    page.show();
    pm::user::click(*page.find("mnu_Second", 1));
    pm::user::click(*page.find("mnu_Second", 2));
    pm::user::close(page);
    EXPECT_EQ(done, (std::vector<std::string>{"back", "print", "back"}));
    EXPECT_TRUE(page.loaded());
    EXPECT_TRUE(services->printed.empty());
    pm::user::click(*page.find("mnu_Second", 0));
    EXPECT_EQ(fw::AN_Mode, -1);
    EXPECT_TRUE(page.find(fw::names::lblAN)->visible());
}

}  // namespace
