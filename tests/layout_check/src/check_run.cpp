// The layout check's run over the golden folders, as the command runs it.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "layout_check/check_run.h"
#include "layout_check/golden_scan.h"

namespace {

// No file name means an empty list, not a failure. A malformed line makes readAllowList throw; the
// message is printed here with the file's name, and false ends the run before a dump is read.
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

// Entries, or dumps of an entry, that match nothing: a fault mended, or an
// element moved since the entry was written.
int unused(const std::vector<layout::AllowEntry>& list, std::ostream& out) {
    // The uses are filled in by the lookups while the folders are checked, so this gives a true
    // count only after the scan. It counts dumps, not entries: an entry naming three dumps of
    // which one matched adds two.
    int n = 0;
    for (const auto& e : list)
        for (const auto& d : e.dumps) {
            if (e.uses.count(d) != 0) continue;
            ++n;
            out << "allow-list line " << e.line << " matches nothing in " << e.program << " " << d << ": " << e.fault
                << " | " << e.elements << "\n";
        }
    return n;
}

}  // namespace

namespace layout {

int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::filesystem::path> roots;
    std::string allowFile, only;
    bool reportOnly = false;
    std::vector<std::string> reportOnlyFor;  // faults whose findings only report
    const std::size_t n = args.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last fails the i + 1 < n test and falls through
        // to the unknown option message.
        if (a == "--allow" && i + 1 < n)
            allowFile = args[++i];
        else if (a == "--only" && i + 1 < n)
            only = args[++i];
        else if (a == "--report-only")
            reportOnly = true;
        else if (a == "--report-only-for" && i + 1 < n) {
            std::stringstream list(args[++i]);
            for (std::string f; std::getline(list, f, ',');) reportOnlyFor.push_back(f);
        }
        else if (a.starts_with("--")) {
            err << "layout_check: unknown option " << a << "\n";
            return 2;
        } else
            roots.emplace_back(a);
    }
    if (roots.empty()) {
        err << "usage: layout_check [--allow FILE] [--report-only | --report-only-for FAULT,...] [--only PROGRAM] ROOT...\n";
        return 2;
    }
    std::vector<AllowEntry> allowList;
    if (!readList(allowFile, allowList, err)) return 2;
    // The findings also point at entries of allowList through allowedBy, so it must stay unchanged
    // until the report is written.
    const AllowIndex allow(allowList);
    std::vector<std::string> errors;
    std::vector<std::filesystem::path> folders;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) {
            // Errors are gathered instead of ending the run, so the other roots are still checked
            // and reported; the exit code 2 comes after the report.
            errors.push_back("no folder " + root.string());
            continue;
        }
        // A root named by mistake (or emptied) checks nothing: say so.
        const auto found = goldenFolders({root});
        if (found.empty()) errors.push_back("no golden folder under " + root.string());
        folders.insert(folders.end(), found.begin(), found.end());
    }
    std::vector<Finding> findings;
    std::size_t dumps = 0;
    for (const auto& golden : folders) {
        // The program is the folder that holds the golden folder: apps/demo/golden belongs to
        // demo.
        if (!only.empty() && golden.parent_path().filename() != only) continue;
        // Dumps are counted apart from the findings because a dump without violations leaves no
        // finding.
        for (const auto& e : std::filesystem::directory_iterator(golden))
            if (e.path().extension() == ".txt") ++dumps;
        auto found = checkGoldenFolder(golden, allow, {}, errors);
        findings.insert(findings.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    if (dumps == 0) errors.push_back("no dump found under the roots");
    writeReport(out, findings, dumps);
    // With --only the dumps of other programs are not looked at, and their entries would all seem
    // to match nothing.
    const int stale = only.empty() ? unused(allowList, out) : 0;
    out << summaryLine(findings) << "\n";
    for (const auto& e : errors) err << "layout_check: " << e << "\n";
    // Errors outrank violations: a run with both returns 2, not 1.
    if (!errors.empty()) return 2;
    // A misspelt fault would excuse nothing without a word, so it is refused. Names are compared
    // whole and untrimmed: "A, B" asks for a fault called " B".
    for (const auto& f : reportOnlyFor)
        if (std::none_of(std::begin(kAllFaults), std::end(kAllFaults), [&](Fault k) { return f == faultName(k); })) {
            err << "layout_check: --report-only-for names no fault: " << f << "\n";
            return 2;
        }
    auto reported = [&](const Finding& f) {
        return reportOnly || std::find(reportOnlyFor.begin(), reportOnlyFor.end(), faultName(f.violation.fault)) !=
                                 reportOnlyFor.end();
    };
    // Open means some finding is not on the list; failing means one of those is not report-only
    // either. Open without failing gets the note below, so that a zero exit is not taken for a
    // page without findings.
    const bool open = std::any_of(findings.begin(), findings.end(), [](const auto& f) { return !f.allowedBy; });
    const bool failing =
        std::any_of(findings.begin(), findings.end(), [&](const auto& f) { return !f.allowedBy && !reported(f); });
    if (open && !failing) err << "(report only: these findings do not fail the tests)\n";
    // Entries that match nothing fail the run even under --report-only, which excuses findings
    // alone.
    return stale > 0 || failing ? 1 : 0;
}

}  // namespace layout
