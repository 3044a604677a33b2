#pragma once
#include <set>
#include <string>
#include <vector>

#include "layout_check/allow_list.h"

// The checks every saved page of an explored session passes: the layout
// rules (less the collisions the allow-list says a page means), and the
// value checks on every text it shows (controls, drawing, message boxes).
namespace explore {

struct Finding {
    // a layout fault's name, "value", "non-finite-place" (inf or NaN in a
    // place: the layout rules cannot judge it), "unreadable-dump",
    // "program-error", "timeout"
    std::string kind;
    std::string dump;  // the dump file it was first seen in
    std::string what;  // the elements, as the check names them
    int count = 1;     // dumps (or places) with the same finding
};

// Findings of one dump file's text; typed: the texts the session typed,
// which a box may show as they were typed without any fault of the page.
std::vector<Finding> checkDump(const std::string& program, const std::string& dumpName, const std::string& text,
                               const std::vector<layout::AllowEntry>& allow, const std::set<std::string>& typed);

// Adds found to all, one entry per kind and elements (places and numbers
// aside), counting repeats.
void merge(std::vector<Finding>& all, const std::vector<Finding>& found);

}  // namespace explore
