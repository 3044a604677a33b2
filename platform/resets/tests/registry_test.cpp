#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "resets/registry.h"

namespace {

std::vector<std::string> g_ran;

void resetA() { g_ran.push_back("a"); }
void resetB() { g_ran.push_back("b"); }
void resetC() { g_ran.push_back("c"); }

}  // namespace

// Entered in any order, resets run from the top layer down and by name
// within a layer; one reset entered from several files runs once.
TEST(ResetRegistry, RunsTopLayerFirstThenByNameAndEachResetOnce) {
    resets::Registry r;
    r.add("pages", resets::Layer::Pages, &resetA);
    r.add("tables", resets::Layer::Framework, &resetB);
    r.add("front end", resets::Layer::FrontEnd, &resetC);
    r.add("state", resets::Layer::Framework, &resetA);
    r.add("tables", resets::Layer::Framework, &resetB);
    EXPECT_EQ(r.names(), (std::vector<std::string>{"front end", "state", "tables", "pages"}));
    g_ran.clear();
    r.runAll();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"c", "a", "b", "a"}));
}

TEST(ResetRegistry, ANameTakenByAnotherResetIsRefused) {
    resets::Registry r;
    r.add("kit", resets::Layer::Kit, &resetA);
    EXPECT_THROW(r.add("kit", resets::Layer::Kit, &resetB), std::logic_error);
    EXPECT_THROW(r.add("kit", resets::Layer::Catalogs, &resetA), std::logic_error);
    EXPECT_THROW(r.add("none", resets::Layer::Kit, nullptr), std::logic_error);
    EXPECT_EQ(r.names(), std::vector<std::string>{"kit"});
}
