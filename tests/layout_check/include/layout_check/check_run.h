#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace layout {

// The layout_check command (see main.cpp): the report on out, errors on
// err; returns the exit code.
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace layout
