#pragma once
// Launches a program with --exit-after-first-paint and reads how long it
// took from the launch to its first painted page.
#include <optional>
#include <string>

namespace bench {

// Seconds from just before the launch to the moment the program reports
// its first page painted; empty (with the reason in `error`) when it did not
// start, did not report, or failed.
std::optional<double> secondsToFirstPaint(const std::string& executable, std::string& error);

}  // namespace bench
