// Test main of every test binary: headless services installed for the whole
// run, and Qt (for the tests that use it) on the offscreen platform when no
// platform was chosen. Before every test the registry of state resets brings
// every module back to a program that has not started, so no test depends on
// the ones that ran before it (the test command also runs each binary
// shuffled).
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "resets/registry.h"
#include "svc/headless.h"

namespace {

// The services of the run: fresh before every test (empty box queue and
// records, the clock at its start, the first random seed).
std::optional<svc::HeadlessServices> g_headless;

void installFreshServices() {
    g_headless.emplace();
    svc::install(&*g_headless);
}

RESETS_ENTRY("test services", resets::Layer::Services, &installFreshServices);

class ResetBeforeEveryTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resets::runAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::string dir =
            (std::filesystem::temp_directory_path() / ("suite-runtime-" + std::to_string(getuid()))).string();
        std::filesystem::create_directories(dir);
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    // Artifacts for review go under the build folder: tests/<binary> sits in it.
    if (!std::getenv("SUITE_BIN_DIR")) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (!ec) setenv("SUITE_BIN_DIR", exe.parent_path().parent_path().c_str(), 1);
    }
    installFreshServices();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBeforeEveryTest);
    return RUN_ALL_TESTS();
}
