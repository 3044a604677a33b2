/*
 * Answers questions about a page by scanning its display list afresh on every call, so a result
 * reflects what is drawn at that moment. Most results are copies or plain values; textNamed alone
 * hands out a pointer.
 */
#include "page_queries.h"

#include <cmath>

namespace page_queries {

std::vector<pm::Primitive> drawn(const pm::Page& page, Kind kind) {
    std::vector<pm::Primitive> out;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == kind) out.push_back(p);
    return out;
}

std::vector<std::string> texts(const pm::Page& page) {
    std::vector<std::string> out;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Text) out.push_back(p.text);
    return out;
}

// No separator is put between texts: "ab" and "c" give "abc", so a search in the result can match
// across two of them.
std::string textsJoined(const pm::Page& page) {
    std::string out;
    for (const std::string& t : texts(page)) out += t;
    return out;
}

// Points at the listed primitive itself, so use it before the page draws again.
const pm::Primitive* textNamed(const pm::Page& page, std::string_view text) {
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Text && p.text == text) return &p;
    return nullptr;
}

bool hasText(const pm::Page& page, std::string_view text) { return textNamed(page, text) != nullptr; }

int textCount(const pm::Page& page, std::string_view text) {
    int n = 0;
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Text && p.text == text) ++n;
    return n;
}

// An empty part matches as soon as one text is drawn.
bool hasTextContaining(const pm::Page& page, std::string_view part) {
    for (const pm::Primitive& p : page.displayList())
        if (p.kind == Kind::Text && p.text.find(part) != std::string::npos) return true;
    return false;
}

std::vector<pm::Primitive> linesBetween(const pm::Page& page, double x1, double y1, double x2, double y2,
                                        double tolerance) {
    // Each coordinate is compared on its own, limit included: with tolerance 0.5, an end off by
    // 0.5 in both x and y still matches.
    auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
    std::vector<pm::Primitive> out;
    for (const pm::Primitive& p : page.displayList()) {
        if (p.kind != Kind::Line) continue;
        const bool forward = near(p.x1, x1) && near(p.y1, y1) && near(p.x2, x2) && near(p.y2, y2);
        const bool backward = near(p.x1, x2) && near(p.y1, y2) && near(p.x2, x1) && near(p.y2, y1);
        if (forward || backward) out.push_back(p);
    }
    return out;
}

}  // namespace page_queries
