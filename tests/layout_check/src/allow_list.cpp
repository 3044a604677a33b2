#include "layout_check/allow_list.h"

#include <fnmatch.h>

#include <stdexcept>

namespace layout {

namespace {

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

bool matches(const std::string& pattern, const std::string& s) { return fnmatch(pattern.c_str(), s.c_str(), 0) == 0; }

}  // namespace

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
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (int k = 0; k < 4; ++k) {
            const auto bar = line.find('|', from);
            if (bar == std::string::npos) break;
            fields.push_back(trimmed(std::string_view(line).substr(from, bar - from)));
            from = bar + 1;
        }
        fields.push_back(trimmed(std::string_view(line).substr(from)));
        if (fields.size() != 5 || fields[4].empty())
            throw std::runtime_error("allow-list line " + std::to_string(lineNo) +
                                     ": needs PROGRAM | DUMP | FAULT | ELEMENTS | REASON, with a reason");
        list.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], lineNo});
    }
    return list;
}

const AllowEntry* allowedBy(const std::vector<AllowEntry>& list, const std::string& program, const std::string& dump,
                            const std::string& fault, const std::string& elements) {
    for (const auto& e : list) {
        if (matches(e.program, program) && matches(e.dump, dump) && matches(e.fault, fault) &&
            matches(e.elements, elements)) {
            ++e.uses;
            return &e;
        }
    }
    return nullptr;
}

}  // namespace layout
