/*
 * Checks the factor for each option and the example frame on a page holding nothing else.
 */
#include <gtest/gtest.h>

#include "chain_service/service_factor.h"
#include "fixture_page.h"
#include "pm/page.h"

namespace {

TEST(ServiceFactor, ByOption) {
    EXPECT_FLOAT_EQ(chain_service::serviceFactor(1), 1);
    EXPECT_FLOAT_EQ(chain_service::serviceFactor(2), 1.3f);
    EXPECT_FLOAT_EQ(chain_service::serviceFactor(3), 1.5f);
    // No choice and a negative option both give 0, so neither can pass for a real factor.
    EXPECT_FLOAT_EQ(chain_service::serviceFactor(0), 0);
    EXPECT_FLOAT_EQ(chain_service::serviceFactor(-1), 0);
}

// The frame holds the three example lines and shows or hides them.
TEST(ServiceFactor, ExampleLines) {
    pm::Page page{"UsePage", [](pm::Page& p) { chain_service::addUseExamples(p, 10, 20, 150); }};
    page.load();
    // The design leaves the labels without text, so the lines can be compared only after this
    // call.
    chain_service::showUseExamples(page, true);
    ASSERT_NE(page.find("fralabelKuse"), nullptr);
    EXPECT_TRUE(page.find("fralabelKuse")->visible());
    EXPECT_EQ(page.find("lblKuse", 1)->text(), chain_service::kUseExamples[1]);
    chain_service::showUseExamples(page, false);
    EXPECT_FALSE(page.find("fralabelKuse")->visible());
}

}  // namespace
