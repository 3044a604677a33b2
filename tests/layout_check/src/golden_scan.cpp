/*
 * Finds the golden folders, checks the text dumps in them and writes the findings as a report.
 * Each dump is read and run through the page rules, and each violation is looked up in the allow
 * index, which also marks the entry as used. Folders and dumps are sorted because directory
 * iteration has no set order, so the report comes out alike from run to run. Findings keep
 * pointers to allow-list entries, so the list must outlive them.
 */
#include "layout_check/golden_scan.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "layout_check/page_dump.h"

namespace layout {

namespace fs = std::filesystem;

// Only folders below a root are tested by name, not the root itself: a root called golden is not
// taken, and one called build is still searched.
std::vector<fs::path> goldenFolders(const std::vector<fs::path>& roots) {
    std::vector<fs::path> out;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        for (; it != end; it.increment(ec)) {
            if (ec) break;
            if (!it->is_directory()) continue;
            const std::string name = it->path().filename().string();
            // The test is on the start of the name, so build-debug is left out as well as build.
            // The walk does not go down into these folders, nor into a golden folder once found.
            if (name.starts_with(".") || name.starts_with("build")) {
                it.disable_recursion_pending();
                continue;
            }
            if (name == "golden" || name == "golden-limits") {
                out.push_back(it->path());
                it.disable_recursion_pending();
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Finding> checkGoldenFolder(const fs::path& golden, const AllowIndex& allow, const Tolerances& tol,
                                       std::vector<std::string>& errors) {
    std::vector<Finding> out;
    const std::string program = golden.parent_path().filename().string();
    std::vector<fs::path> dumps;
    for (const auto& e : fs::directory_iterator(golden))
        if (e.is_regular_file() && e.path().extension() == ".txt") dumps.push_back(e.path());
    std::sort(dumps.begin(), dumps.end());
    for (const auto& file : dumps) {
        // Binary mode hands the dump to the reader with its line ends as they stand in the file.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The limits replay's dumps are named with their folder.
        const std::string folder = golden.filename().string();
        // Both kinds of folder belong to the same program, so the prefix keeps dumps of one name
        // apart: golden/a.txt is "a.txt", golden-limits/a.txt is "golden-limits/a.txt". Allow-list
        // entries must use the same form.
        const std::string dumpName = (folder == "golden" ? "" : folder + "/") + file.filename().string();
        // The try stands round a single dump, so one that cannot be read adds an error with its
        // file name and the next ones are still checked.
        try {
            const PageDump page = readDump(text.str());
            for (auto& v : checkPage(page, tol)) {
                Finding f{program, dumpName, v};
                // Null when no entry matches; that is how the report and the exit code tell an
                // open violation from an allowed one.
                f.allowedBy = allow.allowedBy(program, dumpName, faultName(v.fault), v.elements);
                out.push_back(std::move(f));
            }
        } catch (const std::exception& e) {
            errors.push_back(file.string() + ": " + e.what());
        }
    }
    return out;
}

namespace {

// The member pointer is read as a truth value, so findings whose pointer is null are not counted.
std::size_t count(const std::vector<Finding>& findings, const AllowEntry* Finding::*by) {
    return static_cast<std::size_t>(std::count_if(findings.begin(), findings.end(), [&](const Finding& f) { return f.*by; }));
}

std::string violationLine(const Finding& f) {
    return "  " + f.program + " " + f.dump + ":" + std::to_string(f.violation.line) + ": " +
           faultName(f.violation.fault) + ": " + f.violation.elements;
}

}  // namespace

std::string summaryLine(const std::vector<Finding>& findings) {
    // Five findings of which two are allowed give "3 violations, 2 allowed".
    const std::size_t allowed = count(findings, &Finding::allowedBy);
    return std::to_string(findings.size() - allowed) + " violations, " + std::to_string(allowed) + " allowed";
}

// The groups hold pointers into findings, which stays unchanged during the call. Allowed findings
// are set aside first and enter neither the fault counts nor the program sections, only the list
// at the end.
void writeReport(std::ostream& out, const std::vector<Finding>& findings, std::size_t dumps) {
    std::map<std::string, int> perFault;
    std::map<std::string, std::map<std::string, std::vector<const Finding*>>> perProgram;
    std::vector<const Finding*> allowed;
    for (const auto& f : findings) {
        if (f.allowedBy) {
            allowed.push_back(&f);
            continue;
        }
        ++perFault[faultName(f.violation.fault)];
        perProgram[f.program][faultName(f.violation.fault)].push_back(&f);
    }
    out << "Layout check: " << dumps << " dumps, " << summaryLine(findings) << "\n";
    for (Fault k : kAllFaults)
        if (perFault.count(faultName(k))) out << "  " << faultName(k) << ": " << perFault[faultName(k)] << "\n";
    if (!perProgram.empty()) {
        out << "Per program:\n";
        for (const auto& [program, faults] : perProgram) {
            out << "  " << program << ":";
            // These counts follow the map's alphabetical order of fault names, while the sections
            // below follow kAllFaults.
            for (const auto& [fault, list] : faults) out << " " << fault << " " << list.size();
            out << "\n";
        }
    }
    for (const auto& [program, faults] : perProgram) {
        out << "\n== " << program << "\n";
        // A fault missing from kAllFaults would be counted in the program's line above but its
        // findings would not be listed here.
        for (Fault k : kAllFaults) {
            auto it = faults.find(faultName(k));
            if (it == faults.end()) continue;
            out << "-- " << it->first << " (" << it->second.size() << ")\n";
            for (const Finding* f : it->second) out << violationLine(*f) << "\n";
        }
    }
    if (!allowed.empty()) {
        out << "\nAllowed:\n";
        for (const Finding* f : allowed)
            out << violationLine(*f) << " [allow-list line " << f->allowedBy->line << ": " << f->allowedBy->reason
                << "]\n";
    }
}

}  // namespace layout
