// The registry of state resets forgets an ended run of the front end, as it
// does before every test.
#include <gtest/gtest.h>

#include "model_entry.h"
#include "qt_test_app.h"
#include "resets/registry.h"
#include "svc/services.h"

namespace {

TEST(StateResets, ForgetAnEndedRun) {
    qt_test::ensureApp();
    qtfront::enterModel([] { throw svc::ProgramEnded(); });
    ASSERT_TRUE(qtfront::programEnding());

    resets::runAll();

    EXPECT_FALSE(qtfront::programEnding());
    EXPECT_TRUE(qtfront::programError().empty());
}

}  // namespace
