// Test main of every test binary: headless services installed for the whole
// run, and Qt (for the tests that use it) on the offscreen platform when no
// platform was chosen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "svc/headless.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        std::string dir = (std::filesystem::temp_directory_path() / ("suite-runtime-" + std::to_string(getuid()))).string();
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
    svc::HeadlessServices headless;
    svc::install(&headless);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
