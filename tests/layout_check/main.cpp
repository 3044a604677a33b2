// layout_check: the layout rules over every golden text dump.
//
//   layout_check [--allow FILE] [--report-only] [--only PROGRAM] ROOT...
//
// Finds the golden/ folders under the roots, checks each dump and prints
// the violations (program, dump, line, elements and places). Exit code 1
// when a violation is not on the allow-list, unless --report-only; 2 on a
// dump or allow-list that cannot be read.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "layout_check/golden_scan.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> roots;
    std::string allowFile, only;
    bool reportOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--allow" && i + 1 < argc)
            allowFile = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--report-only")
            reportOnly = true;
        else
            roots.emplace_back(a);
    }
    if (roots.empty()) {
        std::cerr << "usage: layout_check [--allow FILE] [--report-only] [--only PROGRAM] ROOT...\n";
        return 2;
    }
    std::vector<layout::AllowEntry> allow;
    if (!allowFile.empty()) {
        std::ifstream in(allowFile);
        if (!in) {
            std::cerr << "layout_check: cannot read " << allowFile << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            allow = layout::readAllowList(text.str());
        } catch (const std::exception& e) {
            std::cerr << allowFile << ": " << e.what() << "\n";
            return 2;
        }
    }
    std::vector<layout::Finding> findings;
    std::vector<std::string> errors;
    std::size_t dumps = 0;
    for (const auto& golden : layout::goldenFolders(roots)) {
        if (!only.empty() && golden.parent_path().filename() != only) continue;
        for (const auto& e : std::filesystem::directory_iterator(golden))
            if (e.path().extension() == ".txt") ++dumps;
        auto found = layout::checkGoldenFolder(golden, allow, {}, errors);
        findings.insert(findings.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    layout::writeReport(std::cout, findings, dumps);
    for (const auto& e : allow)
        if (e.uses == 0 && only.empty())
            std::cout << "allow-list line " << e.line << " matches nothing: " << e.program << " | " << e.dump << " | "
                      << e.fault << "\n";
    for (const auto& e : errors) std::cerr << "layout_check: " << e << "\n";
    if (!errors.empty()) return 2;
    const bool open = std::any_of(findings.begin(), findings.end(), [](const auto& f) { return !f.allowedBy; });
    if (open && reportOnly) std::cout << "(report only: the check does not fail the tests)\n";
    return open && !reportOnly ? 1 : 0;
}
