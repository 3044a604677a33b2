// The registry of state resets brings back the axes state and unloads the
// graph pages, as it does before every test.
#include <gtest/gtest.h>

#include "fw/tables.h"
#include "graphs/axes_state.h"
#include "graphs/graph_pages.h"
#include "resets/registry.h"

namespace {

TEST(StateResets, CoverTheAxesStateAndTheGraphPages) {
    graphs::Gx0 = 10;
    graphs::GkLy = 2;
    graphs::Grid_Waku = 1;
    fw::Ei_MAX = 5;
    graphs::Form_Grid.load();

    resets::runAll();

    EXPECT_EQ(graphs::Gx0, 0);
    EXPECT_EQ(graphs::GkLy, 0);
    EXPECT_EQ(graphs::Grid_Waku, 0);
    EXPECT_EQ(fw::Ei_MAX, 0);
    EXPECT_FALSE(graphs::Form_Grid.loaded());
}

}  // namespace
