#include "layout_check/page_dump.h"

#include "pm/text_metrics.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace layout {

namespace {


[[noreturn]] void fail(int line, const std::string& why) {
    throw std::runtime_error("line " + std::to_string(line) + ": " + why);
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double number(const std::string& s, int line) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) fail(line, "not a number: " + s);
    return v;
}

// "x,y" or "WxH"
std::pair<double, double> pair(const std::string& s, char sep, int line) {
    const auto at = s.find(sep);
    if (at == std::string::npos) fail(line, "not a pair: " + s);
    return {number(s.substr(0, at), line), number(s.substr(at + 1), line)};
}

unsigned colour(const std::string& s, int line) {
    const auto at = s.find("&H");
    if (at == std::string::npos) fail(line, "not a colour: " + s);
    return static_cast<unsigned>(std::strtoul(s.c_str() + at + 2, nullptr, 16));
}

// The dump writes a quoted text with \r, \n and \" escaped (and nothing
// after it has a quote): the text runs from the first quote after start to
// the last one of the line.
std::string quotedText(std::string_view line, std::size_t start, std::size_t& after, int lineNo) {
    const auto open = line.find('"', start);
    const auto close = line.rfind('"');
    if (open == std::string_view::npos || close <= open) fail(lineNo, "no quoted text");
    after = close + 1;
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (line[i] == '\\' && i + 1 < close) {
            const char n = line[i + 1];
            if (n == 'r' || n == 'n' || n == '"') {
                out += n == 'r' ? '\r' : n == 'n' ? '\n' : '"';
                ++i;
                continue;
            }
        }
        out += line[i];
    }
    return out;
}

// Font words: "size=F [bold] [underline] [vertical]".
void fontWord(const std::string& w, pm::FontSpec& f, int line) {
    if (w.rfind("size=", 0) == 0)
        f.size = number(w.substr(5), line);
    else if (w == "bold")
        f.bold = true;
    else if (w == "underline")
        f.underline = true;
    else if (w == "vertical")
        f.name = pm::kPageFontVertical;
}

void penWord(const std::string& w, pm::Primitive& p, int line) {
    if (w.rfind("pen=", 0) == 0) {
        p.colour = colour(w, line);
        const auto slash = w.find('/');
        if (slash != std::string::npos) p.width = std::atoi(w.c_str() + slash + 1);
        if (w.ends_with("/none")) p.style = pm::LineStyle::Transparent;
    } else if (w.rfind("colour=", 0) == 0) {
        p.colour = colour(w, line);
    }
}

DumpedControl readControl(std::string_view line, int lineNo) {
    DumpedControl c;
    c.line = lineNo;
    const auto head = words(line.substr(0, std::min(line.find(" text="), line.size())));
    if (head.size() < 3) fail(lineNo, "control without kind and name");
    c.kind = head[1];
    c.id = head[2];
    if (head.size() >= 5 && head[3] == "in") c.frameId = head[4];
    std::vector<std::string> rest;
    if (c.kind == "Line") {
        rest = words(line);
        for (std::size_t i = 3; i + 1 < rest.size(); ++i) {
            if (rest[i] == "from") std::tie(c.x1, c.y1) = pair(rest[i + 1], ',', lineNo);
            if (rest[i] == "to") std::tie(c.x2, c.y2) = pair(rest[i + 1], ',', lineNo);
        }
        c.left = std::min(c.x1, c.x2);
        c.top = std::min(c.y1, c.y2);
        c.width = std::abs(c.x2 - c.x1);
        c.height = std::abs(c.y2 - c.y1);
        return c;
    }
    std::size_t after = 0;
    c.text = quotedText(line, line.find(" text="), after, lineNo);
    rest = words(line.substr(after));
    bool placed = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& w = rest[i];
        if (w == "at" && i + 1 < rest.size()) {
            std::tie(c.left, c.top) = pair(rest[++i], ',', lineNo);
            placed = true;
        } else if (w == "size" && i + 1 < rest.size()) {
            std::tie(c.width, c.height) = pair(rest[++i], 'x', lineNo);
        } else if (w.rfind("align=", 0) == 0) {
            c.align = w.substr(6);
        } else if (w == "back=none") {
            c.transparent = true;
        } else {
            fontWord(w, c.font, lineNo);
        }
    }
    if (!placed && c.kind != "Menu") fail(lineNo, "control without a place");
    return c;
}

// Angles are written in degrees.
double radians(const std::string& s, int line) { return number(s, line) * std::numbers::pi / 180.0; }

DumpedPrimitive readPrimitive(std::string_view line, int lineNo) {
    using K = pm::Primitive::Kind;
    DumpedPrimitive d;
    d.line = lineNo;
    pm::Primitive& p = d.shape;
    const auto w = words(line.substr(0, line.find('"')));
    const std::string& kind = w[0];
    auto at = [&](std::size_t i) {
        if (i >= w.size()) fail(lineNo, "short " + kind + " line");
        return w[i];
    };
    if (kind == "line" || kind == "box" || kind == "fill-box") {
        p.kind = kind == "line" ? K::Line : kind == "box" ? K::Box : K::FilledBox;
        std::tie(p.x1, p.y1) = pair(at(1), ',', lineNo);
        std::tie(p.x2, p.y2) = pair(at(2), ',', lineNo);
    } else if (kind == "point") {
        p.kind = K::Point;
        std::tie(p.x1, p.y1) = pair(at(1), ',', lineNo);
        p.x2 = p.x1;
        p.y2 = p.y1;
    } else if (kind == "circle" || kind == "arc" || kind == "fill-sector") {
        p.kind = kind == "circle" ? K::Circle : kind == "arc" ? K::Arc : K::FilledSector;
        std::tie(p.x1, p.y1) = pair(at(1), ',', lineNo);
        const std::string r = at(2);
        if (r.rfind("r=", 0) != 0) fail(lineNo, "no radius");
        p.radius = number(r.substr(2), lineNo);
        if (p.kind != K::Circle) {
            p.startAngle = radians(at(4), lineNo);
            p.endAngle = radians(at(6), lineNo);
        }
    } else if (kind == "fill-polygon") {
        p.kind = K::FilledPolygon;
        for (std::size_t i = 1; i < w.size() && w[i].rfind("colour=", 0) != 0; ++i) {
            const auto [x, y] = pair(w[i], ',', lineNo);
            p.points.push_back({x, y});
        }
    } else if (kind == "text") {
        p.kind = K::Text;
        std::tie(p.x1, p.y1) = pair(at(1), ',', lineNo);
        std::size_t after = 0;
        p.text = quotedText(line, 0, after, lineNo);
        for (const auto& word : w) fontWord(word, p.font, lineNo);
    }
    for (const auto& word : w) penWord(word, p, lineNo);
    return d;
}

bool isPrimitiveKeyword(const std::string& w) {
    return w == "line" || w == "point" || w == "box" || w == "fill-box" || w == "circle" || w == "arc" ||
           w == "fill-sector" || w == "fill-polygon" || w == "text";
}

// Lines the check has no use for: the program's state, written before the
// page, and the page's caption and focus.
bool isStateLine(const std::string& w) {
    static const char* const keys[] = {"pages",  "PubObj",   "Pro_Name", "Pro_Date", "AN_Mode",
                                       "Pause_On", "nCALC", "LastX",    "caption",  "focus"};
    return std::find(std::begin(keys), std::end(keys), w) != std::end(keys);
}

// Message boxes are dumped as "box title=..." or "box "TEXT" ...": no corners.
bool isMessageBox(std::string_view line) {
    const auto w = words(line.substr(0, std::min(line.size(), std::size_t{64})));
    return w.size() < 2 || w[1].find(',') == std::string::npos || w[1][0] == '"';
}

// The page takes an arc whose ends are equal for a full circle. The
// drawing kit splits an arc that passes 0 degrees into two pieces meeting
// there, and a piece may be a sliver below the dump's 0.01 degrees: dumped
// with equal ends, it is told from a circle by its partner, an arc about
// the same centre with the same radius that meets it at 0 degrees.
bool sameAngle(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 2 * std::numbers::pi);
    return d < 1e-6 || 2 * std::numbers::pi - d < 1e-6;
}

bool isSliverOfSplitArc(const std::vector<DumpedPrimitive>& drawing, std::size_t i) {
    using K = pm::Primitive::Kind;
    const pm::Primitive& a = drawing[i].shape;
    if (a.kind != K::Arc || a.startAngle != a.endAngle || !sameAngle(a.startAngle, 0)) return false;
    auto partner = [&](std::size_t j, bool before) {
        const pm::Primitive& b = drawing[j].shape;
        return b.kind == K::Arc && b.x1 == a.x1 && b.y1 == a.y1 && b.radius == a.radius &&
               sameAngle(before ? b.endAngle : b.startAngle, a.startAngle);
    };
    return (i > 0 && partner(i - 1, true)) || (i + 1 < drawing.size() && partner(i + 1, false));
}

// A sliver keeps the least span the dump can hide, so it is measured as the
// point it is.
void markSplitArcSlivers(std::vector<DumpedPrimitive>& drawing) {
    constexpr double kSliver = 0.005 * std::numbers::pi / 180;
    for (std::size_t i = 0; i < drawing.size(); ++i)
        if (isSliverOfSplitArc(drawing, i)) drawing[i].shape.endAngle = drawing[i].shape.startAngle + kSliver;
}

}  // namespace

PageDump readDump(std::string_view text) {
    PageDump dump;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.empty()) continue;
        const auto first = words(line.substr(0, line.find(' ')));
        if (first.empty()) continue;
        const std::string& key = first[0];
        if (key == "page") {
            const auto w = words(line);
            if (w.size() > 1) dump.page = w[1];
        } else if (key == "size") {
            const auto w = words(line);
            if (w.size() > 1) std::tie(dump.width, dump.height) = pair(w[1], 'x', lineNo);
        } else if (key == "control") {
            dump.controls.push_back(readControl(line, lineNo));
        } else if (key == "box" && isMessageBox(line)) {
            continue;
        } else if (isPrimitiveKeyword(key)) {
            dump.drawing.push_back(readPrimitive(line, lineNo));
        } else if (!isStateLine(key)) {
            fail(lineNo, "not a dump line: " + std::string(line.substr(0, std::min(line.size(), std::size_t{60}))));
        }
    }
    markSplitArcSlivers(dump.drawing);
    placeInFrames(dump);
    return dump;
}

// Frame children are dumped in their frame's coordinates with the frame's
// name ("in fraX"); a frame may itself stand in a frame.
void placeInFrames(PageDump& dump) {
    std::map<std::string, int> frames;  // any control may hold others; ids are unique on a page
    for (int i = 0; i < static_cast<int>(dump.controls.size()); ++i) frames.emplace(dump.controls[i].id, i);
    for (DumpedControl& c : dump.controls) {
        c.frame = -1;
        if (c.frameId.empty()) continue;
        const auto f = frames.find(c.frameId);
        if (f == frames.end()) fail(c.line, "in frame " + c.frameId + ", which the dump does not list");
        c.frame = f->second;
    }
    // Page places: the holders' origins added up (a chain longer than the
    // controls is a loop).
    const int n = static_cast<int>(dump.controls.size());
    for (DumpedControl& c : dump.controls) {
        double left = c.left, top = c.top;
        int depth = 0;
        for (int f = c.frame; f >= 0; f = dump.controls[f].frame) {
            if (++depth > n) fail(c.line, "frames hold each other in a loop");
            left += dump.controls[f].left;
            top += dump.controls[f].top;
        }
        c.pageLeft = left;
        c.pageTop = top;
    }
}

}  // namespace layout
