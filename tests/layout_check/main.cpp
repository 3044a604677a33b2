// layout_check: the layout rules over every golden text dump.
//
//   layout_check [--allow FILE] [--report-only | --report-only-for FAULT,...] [--only PROGRAM] ROOT...
//
// Finds the golden/ folders under the roots, checks each dump and prints
// the violations (program, dump, line, fault, elements and places).
// Exit code 1 when a violation is not on the allow-list (unless
// --report-only, or --report-only-for names its fault) or an entry of it matches nothing (unless --only); 2 when
// a root is missing or holds no golden folder, no dump is found, or a dump
// or the list cannot be read (a dump line the check does not understand
// names its file and line).
#include <iostream>
#include <string>
#include <vector>

#include "layout_check/check_run.h"

int main(int argc, char** argv) {
    return layout::runCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
