/*
 * Turns the text of one page dump into a list of findings: layout faults, suspicious number texts
 * and places that are NaN or infinite. checkDump reads the dump twice, with the strict layout
 * reader for controls and drawing and with readPageView for message box texts, so a dump the
 * strict reader refuses still has its boxes checked. Texts the session typed are passed in and
 * excused. merge then folds the findings of several dumps into one list, counting repeats.
 */
#include "page_explorer/page_checks.h"

#include <cctype>
#include <cmath>

#include "layout_check/layout_rules.h"
#include "layout_check/page_dump.h"
#include "page_explorer/page_view.h"
#include "page_explorer/value_checks.h"

namespace explore {

namespace {

// The part of a value finding after "what: ": the word itself.
std::string wordOf(const std::string& finding) {
    const auto colon = finding.find(": ");
    return colon == std::string::npos ? finding : finding.substr(colon + 2);
}

// Excuses a number when its bare word equals a typed text in full: with "-0" typed, "negative
// zero: -0" is dropped, but "negative zero: -0.00" is still reported.
void values(const std::string& where, const std::string& text, const std::string& dump,
            const std::set<std::string>& typed, std::vector<Finding>& out) {
    for (const auto& bad : badNumbers(text))
        if (!typed.count(wordOf(bad))) out.push_back({"value", dump, bad + " in " + where + " \"" + text + "\""});
}

std::string placeless(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') out += c;
    return out;
}

// A text box still showing what the session typed into it: a box scrolls
// what is longer than it, as on screen.
bool shownAsTyped(const layout::PageDump& page, int line, const std::set<std::string>& typed) {
    for (const auto& c : page.controls)
        if (c.line == line) return c.kind == "TextBox" && typed.count(c.text);
    return false;
}

// A place the layout rules cannot judge: a NaN compares false with every
// limit, so a primitive or control placed at NaN would pass them all.
bool finitePlace(const pm::Primitive& p) {
    bool ok = std::isfinite(p.x1) && std::isfinite(p.y1) && std::isfinite(p.x2) && std::isfinite(p.y2) &&
              std::isfinite(p.radius) && std::isfinite(p.startAngle) && std::isfinite(p.endAngle);
    for (const auto& q : p.points) ok = ok && std::isfinite(q.x) && std::isfinite(q.y);
    return ok;
}

bool finitePlace(const layout::DumpedControl& c) {
    for (double v : {c.left, c.top, c.width, c.height, c.x1, c.y1, c.x2, c.y2})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::vector<Finding> checkDump(const std::string& program, const std::string& dumpName, const std::string& text,
                               const std::vector<layout::AllowEntry>& allow, const std::set<std::string>& typed) {
    std::vector<Finding> out;
    // Findings pushed before an exception stay in the list; the catch adds one more instead of
    // losing them.
    try {
        const layout::PageDump page = layout::readDump(text);
        const layout::AllowIndex allowed(allow);
        for (const auto& v : layout::checkPage(page)) {
            const std::string fault = layout::faultName(v.fault);
            if (allowed.allowedBy(program, dumpName, fault, v.elements)) continue;
            // Excuses just this one fault for a typed text; other faults of the same box still
            // count.
            if (v.fault == layout::Fault::TextWiderThanControl && shownAsTyped(page, v.line, typed)) continue;
            out.push_back({fault, dumpName, v.elements});
        }
        for (const auto& c : page.controls) {
            values(c.kind + " " + c.id, c.text, dumpName, typed, out);
            if (!finitePlace(c)) out.push_back({"non-finite-place", dumpName, c.kind + " " + c.id + " (line " + std::to_string(c.line) + ")"});
        }
        for (const auto& p : page.drawing) {
            if (p.shape.kind == pm::Primitive::Kind::Text)
                values("text at line " + std::to_string(p.line), p.shape.text, dumpName, typed, out);
            if (!finitePlace(p.shape))
                out.push_back({"non-finite-place", dumpName, "primitive at line " + std::to_string(p.line)});
        }
    } catch (const std::exception& e) {
        out.push_back({"unreadable-dump", dumpName, e.what()});
    }
    for (const auto& box : readPageView(text).boxTexts) values("message box", box, dumpName, typed, out);
    return out;
}

// The first finding of a kind and key stays with its own dump name and wording; later ones raise
// its count, even when they come from the same dump.
void merge(std::vector<Finding>& all, const std::vector<Finding>& found) {
    for (const auto& f : found) {
        const std::string key = placeless(f.what);
        bool seen = false;
        for (auto& a : all)
            if (a.kind == f.kind && placeless(a.what) == key) {
                ++a.count;
                seen = true;
                break;
            }
        if (!seen) all.push_back(f);
    }
}

}  // namespace explore
