#include "bent_coupler/saguri_func.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fw/root_finders.h"
#include "svc/headless.h"

// Its own namespace: the binary compiles its test files together.
namespace saguri_func_test {
namespace {

svc::HeadlessServices& headless() { return static_cast<svc::HeadlessServices&>(svc::services()); }

// Both finders bracket the root of the window's target at 0.
TEST(BentSaguri, BothFindersFindTheRootOfTheTarget) {
    svc::ScopedHeadless services;
    double x1 = -1, x2 = 2;
    EXPECT_LT(std::fabs(fw::SAGURI(bent_coupler::SAGURI_Func, x1, x2, 1e-6)), 1e-6);
    x1 = -1, x2 = 2;
    EXPECT_LT(std::fabs(fw::SAGURI_2(bent_coupler::SAGURI_Func, x1, x2, 1e-6)), 1e-6);
    EXPECT_TRUE(headless().boxes.empty());
}

}  // namespace
}  // namespace saguri_func_test
