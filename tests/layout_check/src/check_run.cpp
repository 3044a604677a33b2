// The layout check's run over the golden folders, as the command runs it.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "layout_check/check_run.h"
#include "layout_check/golden_scan.h"

namespace {

bool readList(const std::string& file, std::vector<layout::AllowEntry>& list, std::ostream& err) {
    if (file.empty()) return true;
    std::ifstream in(file);
    if (!in) {
        err << "layout_check: cannot read " << file << "\n";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        list = layout::readAllowList(text.str());
    } catch (const std::exception& e) {
        err << file << ": " << e.what() << "\n";
        return false;
    }
    return true;
}

// Entries that match nothing: a fault mended or a pattern gone stale.
int unused(const std::vector<layout::AllowEntry>& list, const char* name, std::ostream& out) {
    int n = 0;
    for (const auto& e : list) {
        if (e.uses != 0) continue;
        ++n;
        out << name << " line " << e.line << " matches nothing: " << e.program << " | " << e.dump << " | " << e.fault
            << " | " << e.elements << "\n";
    }
    return n;
}

}  // namespace

namespace layout {

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::filesystem::path> roots;
    std::string allowFile, knownFile, only;
    bool reportOnly = false;
    const std::size_t n = args.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& a = args[i];
        if (a == "--allow" && i + 1 < n)
            allowFile = args[++i];
        else if (a == "--known" && i + 1 < n)
            knownFile = args[++i];
        else if (a == "--only" && i + 1 < n)
            only = args[++i];
        else if (a == "--report-only")
            reportOnly = true;
        else
            roots.emplace_back(a);
    }
    if (roots.empty()) {
        err << "usage: layout_check [--allow FILE] [--known FILE] [--report-only] [--only PROGRAM] ROOT...\n";
        return 2;
    }
    layout::Lists lists;
    if (!readList(allowFile, lists.allow, err) || !readList(knownFile, lists.known, err)) return 2;
    std::vector<std::string> errors;
    for (const auto& root : roots)
        if (std::error_code ec; !std::filesystem::is_directory(root, ec)) errors.push_back("no folder " + root.string());
    std::vector<layout::Finding> findings;
    std::size_t dumps = 0;
    for (const auto& golden : layout::goldenFolders(roots)) {
        if (!only.empty() && golden.parent_path().filename() != only) continue;
        for (const auto& e : std::filesystem::directory_iterator(golden))
            if (e.path().extension() == ".txt") ++dumps;
        auto found = layout::checkGoldenFolder(golden, lists, {}, errors);
        findings.insert(findings.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    if (dumps == 0) errors.push_back("no dump found under the roots");
    layout::writeReport(out, findings, dumps);
    const int stale = only.empty() ? unused(lists.allow, "allow-list", out) + unused(lists.known, "known-faults", out) : 0;
    out << layout::summaryLine(findings) << "\n";
    for (const auto& e : errors) err << "layout_check: " << e << "\n";
    if (!errors.empty()) return 2;
    const bool open = std::any_of(findings.begin(), findings.end(), [](const auto& f) { return !f.allowedBy && !f.knownBy; });
    if (open && reportOnly) err << "(report only: the check does not fail the tests)\n";
    return stale > 0 || (open && !reportOnly) ? 1 : 0;
}

}  // namespace layout
