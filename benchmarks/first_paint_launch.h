#pragma once
// Launches a program with --exit-after-first-paint (and any further
// arguments) and reads how long it took from the launch to its first
// painted page.
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct FirstPaint {
    double seconds;     // from just before the launch to the first page painted
    double cpuSeconds;  // processor time the program used (user and system)
};

// Launches the program and waits for it; empty (with the reason in `error`)
// when it did not start, did not report its first painted page, or failed.
std::optional<FirstPaint> launchToFirstPaint(const std::string& executable, const std::vector<std::string>& arguments,
                                             std::string& error);

}  // namespace bench
