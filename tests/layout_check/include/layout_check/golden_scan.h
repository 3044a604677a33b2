#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "layout_check/allow_list.h"
#include "layout_check/layout_rules.h"

// The layout check over the golden dumps of every program: each folder
// named golden/ or golden-limits/ under the roots holds the dumps of the
// program whose folder holds it.
namespace layout {

struct Finding {
    std::string program;
    std::string dump;  // file name in golden/, or golden-limits/NAME
    Violation violation;
    const AllowEntry* allowedBy = nullptr;  // intended: passes
};

// golden/ folders under the roots, sorted (build folders and hidden ones skipped).
std::vector<std::filesystem::path> goldenFolders(const std::vector<std::filesystem::path>& roots);

// Every violation in the text dumps of one golden folder; a dump that cannot
// be read is reported in errors, named with its file and line.
std::vector<Finding> checkGoldenFolder(const std::filesystem::path& golden, const AllowIndex& allow, const Tolerances& tol,
                                       std::vector<std::string>& errors);

// The findings grouped by program and fault, counts first, each violation
// on a line of its own: "  PROGRAM DUMP:LINE: FAULT: ELEMENTS". Allowed
// ones follow with their reasons; the last line is "N violations, A allowed".
void writeReport(std::ostream& out, const std::vector<Finding>& findings, std::size_t dumps);

// The report's last line.
std::string summaryLine(const std::vector<Finding>& findings);

}  // namespace layout
