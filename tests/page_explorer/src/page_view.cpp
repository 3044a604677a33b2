/*
 * Reads a page dump line by line into the page name, its controls and the message box texts, by
 * plain prefix and word search. Lines it doesn't know are passed over without an error, so it
 * copes with dumps a stricter reader refuses. readPageView picks the line kind, readControl takes
 * a control line apart from left to right, and controlRef writes a control's name back in the form
 * the replay scripts use.
 */
#include "page_explorer/page_view.h"

#include <cstdlib>

namespace explore {

namespace {

// The quoted text starting at s[pos] == '"', unescaped; pos moves past it.
std::string quotedAt(std::string_view s, std::size_t& pos) {
    std::string out;
    for (++pos; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '"') {
            ++pos;
            break;
        }
        // An escaped r or n becomes a control character; another character after a backslash
        // stands for itself, which covers the quote and the backslash.
        if (c == '\\' && pos + 1 < s.size()) {
            const char n = s[++pos];
            out += n == 'r' ? '\r' : n == 'n' ? '\n' : n;
            continue;
        }
        out += c;
    }
    return out;
}

std::string_view nextWord(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
    const std::size_t b = pos;
    while (pos < s.size() && s[pos] != ' ') ++pos;
    return s.substr(b, pos - b);
}

void splitId(std::string_view id, SeenControl& c) {
    const auto open = id.find('(');
    if (open == std::string_view::npos || id.back() != ')') {
        c.name = std::string(id);
        return;
    }
    c.name = std::string(id.substr(0, open));
    // For "optTyp(2)" open is 6 and the size 9, so one character, "2", is cut out.
    c.index = std::atoi(std::string(id.substr(open + 1, id.size() - open - 2)).c_str());
}

SeenControl readControl(std::string_view line) {
    SeenControl c;
    std::size_t pos = 8;  // past "control "
    c.kind = std::string(nextWord(line, pos));
    splitId(nextWord(line, pos), c);
    // Looks ahead on a copy: unless the word is "in", pos must stay where it was for the searches
    // below.
    std::size_t probe = pos;
    if (nextWord(line, probe) == "in") {
        pos = probe;
        c.frame = std::string(nextWord(line, pos));
    }
    if (const auto t = line.find(" text=\"", pos); t != std::string_view::npos) {
        pos = t + 6;
        c.text = quotedAt(line, pos);
    }
    // Starts after the closing quote, so a caption containing " size " or " disabled" can't be
    // taken for the attribute.
    const std::string_view rest = line.substr(pos);
    if (const auto s = rest.find(" size "); s != std::string_view::npos) {
        const std::string size(rest.substr(s + 6, 24));
        char* end = nullptr;
        c.width = std::strtod(size.c_str(), &end);
        if (end && *end == 'x') c.height = std::strtod(end + 1, nullptr);
    }
    c.enabled = rest.find(" disabled") == std::string_view::npos;
    return c;
}

}  // namespace

PageView readPageView(std::string_view dump) {
    PageView v;
    std::size_t b = 0;
    while (b < dump.size()) {
        std::size_t e = dump.find('\n', b);
        if (e == std::string_view::npos) e = dump.size();
        const std::string_view line = dump.substr(b, e - b);
        b = e + 1;
        // The space matters: a "pages ..." line must not set the page name.
        if (line.starts_with("page ")) {
            std::size_t pos = 5;
            v.page = std::string(nextWord(line, pos));
        } else if (line.starts_with("control ")) {
            v.controls.push_back(readControl(line));
        } else if (line.starts_with("box title=")) {
            if (const auto t = line.find(" text=\""); t != std::string_view::npos) {
                std::size_t pos = t + 6;
                v.boxTexts.push_back(quotedAt(line, pos));
            }
        }
    }
    return v;
}

std::string controlRef(const SeenControl& c) {
    return c.index < 0 ? c.name : c.name + "(" + std::to_string(c.index) + ")";
}

}  // namespace explore
