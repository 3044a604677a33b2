// The registry of state resets gives every test fresh services and the
// platform fixture as it was built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_fixture.h"
#include "pm/user_input.h"
#include "resets/registry.h"
#include "svc/headless.h"

namespace {

TEST(StateResets, InstallFreshServices) {
    auto* before = dynamic_cast<svc::HeadlessServices*>(svc::installed());
    ASSERT_NE(before, nullptr);  // the test main's
    // These four calls each disturb something that is checked after the reset: the queued answers,
    // the boxes shown, the clock and the random sequence.
    before->answers.push_back(svc::kAnswerCancel);
    before->msgBox("shown", svc::kOkOnly, "t");
    before->advance(5);
    before->randomize(3);

    resets::runAll();

    auto* after = dynamic_cast<svc::HeadlessServices*>(svc::installed());
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->answers.empty());
    EXPECT_TRUE(after->boxes.empty());
    EXPECT_EQ(after->monotonicSeconds(), 0);
    // A default-built HeadlessServices starts with the same number each time, so equal first
    // numbers show that the seed 3 is gone.
    EXPECT_EQ(after->random(), svc::HeadlessServices().random());
}

TEST(StateResets, RewireThePlatformFixture) {
    // Taken before the reset and used after it: the reset has to rewire this page in place, not
    // build another.
    pm::Page& page = platform_fixture::mainPage();
    page.on(pm::Event::Click, "cmdNested", [](int) { platform_fixture::log().push_back("replaced"); });
    page.on(pm::Event::Click, "lblTick", [](int) {});
    page.load();

    resets::runAll();

    EXPECT_FALSE(page.loaded());
    EXPECT_FALSE(page.handles(pm::Event::Click, "lblTick"));
    EXPECT_EQ(platform_fixture::log(), std::vector<std::string>{});
    // The page is unloaded at this point, and the log below shows it loading before the handler
    // runs.
    pm::user::click(*page.find("cmdNested"));  // the fixture's own handler: waits 2 s
    EXPECT_EQ(platform_fixture::log(), (std::vector<std::string>{"Form1 Load", "nested outer", "nested after"}));
}

}  // namespace
