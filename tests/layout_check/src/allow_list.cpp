/*
 * Reads the allow-list text into entries and answers whether a violation is on it. Parsing splits
 * each line into five fields and keeps the line's number for later messages. The index then files
 * one key per dump of an entry, and a lookup builds the same key from a violation and counts the
 * use on the entry. The index keeps pointers into the list, so the list must outlive it and must
 * not be moved or resized once it is built.
 */
#include "layout_check/allow_list.h"

#include <stdexcept>

namespace layout {

namespace {

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// A newline joins the parts because no field read from a list line can hold one, so two different
// entries cannot run together into the same key.
std::string key(const std::string& program, const std::string& dump, const std::string& fault,
                const std::string& elements) {
    return program + '\n' + dump + '\n' + fault + '\n' + withoutLineNumbers(elements);
}

}  // namespace

std::string withoutLineNumbers(const std::string& elements) {
    static const std::string open = "(line ";
    std::string out;
    std::size_t pos = 0;
    for (auto at = elements.find(open); at != std::string::npos; at = elements.find(open, pos)) {
        auto end = at + open.size();
        while (end < elements.size() && elements[end] != ')' && elements[end] != '(') ++end;
        // An opening with no closing bracket of its own ends the replacing; the rest is copied as
        // it stands.
        if (end >= elements.size() || elements[end] != ')') break;
        out += elements.substr(pos, at - pos) + "(line)";
        pos = end + 1;
    }
    return out + elements.substr(pos);
}

std::vector<AllowEntry> readAllowList(std::string_view text) {
    std::vector<AllowEntry> list;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        // The elements may quote a text holding " | ": the first three
        // fields end at the first bars, the reason starts after the last.
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (int k = 0; k < 3; ++k) {
            const auto bar = line.find(" | ", from);
            if (bar == std::string::npos) break;
            fields.push_back(trimmed(std::string_view(line).substr(from, bar - from)));
            from = bar + 3;
        }
        const auto last = line.rfind(" | ");
        // A line with just three bars has its last bar where the third field ended, so last + 3
        // equals from. No elements and reason are added then, and the count of five refuses the
        // line.
        if (fields.size() == 3 && last != std::string::npos && last + 3 > from) {
            fields.push_back(trimmed(std::string_view(line).substr(from, last - from)));
            fields.push_back(trimmed(std::string_view(line).substr(last + 3)));
        }
        auto refuse = [&](const std::string& why) {
            throw std::runtime_error("allow-list line " + std::to_string(lineNo) + ": " + why);
        };
        if (fields.size() != 5 || fields[4].empty())
            refuse("needs PROGRAM | DUMP[, DUMP...] | FAULT | ELEMENTS | REASON, with a reason");
        for (int k = 0; k < 4; ++k)
            if (fields[k].empty()) refuse("an empty field");
        AllowEntry e{fields[0], {}, fields[2], fields[3], fields[4], lineNo, {}};
        // The <= lets a trailing comma be seen: for "a.txt," the loop runs once more at the end,
        // finds an empty name and refuses the line.
        for (std::size_t a = 0; a <= fields[1].size();) {
            auto comma = fields[1].find(',', a);
            if (comma == std::string::npos) comma = fields[1].size();
            const std::string dump = trimmed(std::string_view(fields[1]).substr(a, comma - a));
            if (dump.empty()) refuse("an empty dump name");
            e.dumps.push_back(dump);
            a = comma + 1;
        }
        list.push_back(std::move(e));
    }
    return list;
}

AllowIndex::AllowIndex(const std::vector<AllowEntry>& list) {
    // A key already filed keeps its first entry, so a repeated entry gets no uses and is later
    // listed as matching nothing.
    for (const auto& e : list)
        for (const auto& d : e.dumps) byKey_.emplace(key(e.program, d, e.fault, e.elements), &e);
}

const AllowEntry* AllowIndex::allowedBy(const std::string& program, const std::string& dump, const std::string& fault,
                                        const std::string& elements) const {
    const auto it = byKey_.find(key(program, dump, fault, elements));
    if (it == byKey_.end()) return nullptr;
    ++it->second->uses[dump];
    return it->second;
}

}  // namespace layout
