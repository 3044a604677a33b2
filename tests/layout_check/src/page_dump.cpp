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
    // strtod reads "nan" and "inf" too: a place the dump cannot have.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v)) fail(line, "not a number: " + s);
    return v;
}

// "x,y" or "WxH"
std::pair<double, double> pair(const std::string& s, char sep, int line) {
    const auto at = s.find(sep);
    if (at == std::string::npos) fail(line, "not a pair: " + s);
    return {number(s.substr(0, at), line), number(s.substr(at + 1), line)};
}

// "&HFF00" after an optional "key=".
unsigned colour(const std::string& s, int line) {
    const auto at = s.find("&H");
    const std::string hex = at == std::string::npos ? std::string() : s.substr(at + 2);
    if (hex.empty() || hex.size() > 8 || hex.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        fail(line, "not a colour: " + s);
    return static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16));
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

// The words of a line read in order; a word the check does not know, or
// one missing, fails naming the line.
class Words {
public:
    Words(std::vector<std::string> w, int line, std::string kind) : w_(std::move(w)), line_(line), kind_(std::move(kind)) {}
    bool done() const { return at_ >= w_.size(); }
    const std::string& peek() const { return w_[at_]; }
    const std::string& next(const char* what) {
        if (done()) fail(line_, kind_ + " line without " + what);
        return w_[at_++];
    }
    void expect(const char* word) {
        if (next(word) != word) fail(line_, kind_ + " line: \"" + w_[at_ - 1] + "\" where \"" + word + "\" belongs");
    }
    // The value of "key=VALUE".
    std::string value(const char* key) {
        const std::string& w = next(key);
        const std::string k = std::string(key) + "=";
        if (w.rfind(k, 0) != 0) fail(line_, kind_ + " line: \"" + w + "\" where " + key + "= belongs");
        return w.substr(k.size());
    }
    [[noreturn]] void unknown() const { fail(line_, kind_ + " line: unknown word \"" + w_[at_] + "\""); }
    void end() const {
        if (!done()) unknown();
    }

private:
    std::vector<std::string> w_;
    std::size_t at_ = 0;
    int line_;
    std::string kind_;
};

// Font words: "size=F [bold] [underline] [vertical]"; true when w is one.
bool fontWord(const std::string& w, pm::FontSpec& f, int line) {
    if (w.rfind("size=", 0) == 0)
        f.size = number(w.substr(5), line);
    else if (w == "bold")
        f.bold = true;
    else if (w == "underline")
        f.underline = true;
    else if (w == "vertical")
        f.name = pm::kPageFontVertical;
    else
        return false;
    return true;
}

// "&HCOLOUR/WIDTH/STYLE"
void pen(const std::string& v, pm::Primitive& p, int line) {
    const auto a = v.find('/'), b = v.rfind('/');
    if (a == std::string::npos || a == b) fail(line, "not a pen: " + v);
    p.colour = colour(v.substr(0, a), line);
    const double width = number(v.substr(a + 1, b - a - 1), line);
    if (width < 0 || width > 100 || width != std::floor(width)) fail(line, "not a pen width: " + v);
    p.width = static_cast<int>(width);
    static const std::pair<const char*, pm::LineStyle> styles[] = {
        {"solid", pm::LineStyle::Solid},       {"dash", pm::LineStyle::Dash},
        {"dot", pm::LineStyle::Dot},           {"dashdot", pm::LineStyle::DashDot},
        {"dashdotdot", pm::LineStyle::DashDotDot}, {"none", pm::LineStyle::Transparent},
        {"inside", pm::LineStyle::InsideSolid}};
    const std::string style = v.substr(b + 1);
    for (const auto& [name, s] : styles)
        if (style == name) {
            p.style = s;
            return;
        }
    fail(line, "not a pen style: " + v);
}

DumpedControl readControl(std::string_view line, int lineNo) {
    DumpedControl c;
    c.line = lineNo;
    const auto textAt = line.find(" text=");
    Words head(words(line.substr(0, std::min(textAt, line.size()))), lineNo, "control");
    head.expect("control");
    c.kind = head.next("kind");
    c.id = head.next("name");
    if (!head.done() && head.peek() == "in") {
        head.next("in");
        c.frameId = head.next("frame");
    }
    if (c.kind == "Line") {
        head.expect("from");
        std::tie(c.x1, c.y1) = pair(head.next("from"), ',', lineNo);
        head.expect("to");
        std::tie(c.x2, c.y2) = pair(head.next("to"), ',', lineNo);
        c.fore = colour(head.value("colour"), lineNo);
        head.end();
        c.left = std::min(c.x1, c.x2);
        c.top = std::min(c.y1, c.y2);
        c.width = std::abs(c.x2 - c.x1);
        c.height = std::abs(c.y2 - c.y1);
        return c;
    }
    head.end();
    if (textAt == std::string_view::npos) fail(lineNo, "control without a text");
    std::size_t after = 0;
    c.text = quotedText(line, textAt, after, lineNo);
    Words rest(words(line.substr(after)), lineNo, "control");
    if (!rest.done() && rest.peek().rfind("value=", 0) == 0) number(rest.value("value"), lineNo);
    if (c.kind == "Menu") {
        if (!rest.done() && rest.peek() == "disabled") rest.next("disabled");
        rest.end();
        return c;
    }
    rest.expect("at");
    std::tie(c.left, c.top) = pair(rest.next("place"), ',', lineNo);
    rest.expect("size");
    std::tie(c.width, c.height) = pair(rest.next("size"), 'x', lineNo);
    c.fore = colour(rest.value("fore"), lineNo);
    const std::string back = rest.value("back");
    if (back == "none")
        c.transparent = true;
    else
        c.back = colour(back, lineNo);
    if (rest.done() || rest.peek().rfind("size=", 0) != 0) fail(lineNo, "control line without its font size");
    while (!rest.done()) {
        const std::string& w = rest.peek();
        if (w.rfind("align=", 0) == 0) {
            c.align = rest.value("align");
            if (c.align != "center" && c.align != "right") fail(lineNo, "control line: unknown alignment " + w);
        } else if (w == "disabled") {
            rest.next("disabled");
        } else if (fontWord(w, c.font, lineNo)) {
            rest.next("font");
        } else {
            rest.unknown();
        }
    }
    return c;
}

// Angles are written in degrees.
double radians(const std::string& s, int line) { return number(s, line) * std::numbers::pi / 180.0; }

DumpedPrimitive readPrimitive(std::string_view line, int lineNo) {
    using K = pm::Primitive::Kind;
    DumpedPrimitive d;
    d.line = lineNo;
    pm::Primitive& p = d.shape;
    const auto quote = line.find('"');
    std::string kind = words(line.substr(0, line.find(' ')))[0];
    Words w(words(line.substr(0, quote)), lineNo, kind);
    w.next("kind");
    auto point = [&](const char* what) { return pair(w.next(what), ',', lineNo); };
    auto arcAngles = [&] {
        const std::string r = w.next("radius");
        if (r.rfind("r=", 0) != 0) fail(lineNo, "no radius");
        p.radius = number(r.substr(2), lineNo);
        if (p.radius < 0) fail(lineNo, "a negative radius");
    };
    if (kind == "line" || kind == "box" || kind == "fill-box") {
        p.kind = kind == "line" ? K::Line : kind == "box" ? K::Box : K::FilledBox;
        std::tie(p.x1, p.y1) = point("first corner");
        std::tie(p.x2, p.y2) = point("second corner");
    } else if (kind == "point") {
        p.kind = K::Point;
        std::tie(p.x1, p.y1) = point("place");
        p.x2 = p.x1;
        p.y2 = p.y1;
    } else if (kind == "circle" || kind == "arc" || kind == "fill-sector") {
        p.kind = kind == "circle" ? K::Circle : kind == "arc" ? K::Arc : K::FilledSector;
        std::tie(p.x1, p.y1) = point("centre");
        arcAngles();
        if (p.kind != K::Circle) {
            w.expect("from");
            p.startAngle = radians(w.next("start angle"), lineNo);
            w.expect("to");
            p.endAngle = radians(w.next("end angle"), lineNo);
        }
    } else if (kind == "fill-polygon") {
        p.kind = K::FilledPolygon;
        while (!w.done() && w.peek().rfind("colour=", 0) != 0) {
            const auto [x, y] = point("corner");
            p.points.push_back({x, y});
        }
        if (p.points.size() < 3) fail(lineNo, "a polygon of fewer than three corners");
    } else if (kind == "text") {
        p.kind = K::Text;
        std::tie(p.x1, p.y1) = point("place");
        if (w.done() || w.peek().rfind("size=", 0) != 0) fail(lineNo, "text line without its font size");
        while (!w.done() && fontWord(w.peek(), p.font, lineNo)) w.next("font");
        p.colour = colour(w.value("colour"), lineNo);
        w.end();
        std::size_t after = 0;
        p.text = quotedText(line, 0, after, lineNo);
        if (quote == std::string_view::npos || after != line.size()) fail(lineNo, "text line: words after the text");
        return d;
    }
    if (quote != std::string_view::npos) fail(lineNo, kind + " line with a quoted text");
    if (p.kind == K::FilledBox || p.kind == K::FilledPolygon || p.kind == K::FilledSector)
        p.colour = colour(w.value("colour"), lineNo);
    else
        pen(w.value("pen"), p, lineNo);
    w.end();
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
    int lineNo = 0, pages = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.empty()) continue;
        // Every dump line starts with its key: one that starts with a blank
        // (or holds only blanks) is not one the check knows.
        if (line[0] == ' ' || line[0] == '\t' || line[0] == '\r')
            fail(lineNo, "not a dump line: " + std::string(line.substr(0, std::min(line.size(), std::size_t{60}))));
        const std::string key(line.substr(0, line.find(' ')));
        if (key == "page") {
            const auto w = words(line);
            if (w.size() != 4 || (w[2] != "loaded" && w[2] != "unloaded") || (w[3] != "shown" && w[3] != "hidden"))
                fail(lineNo, "page line: needs a name, loaded or unloaded, shown or hidden");
            dump.page = w[1];
            ++pages;
        } else if (key == "size") {
            const auto w = words(line);
            if (w.size() != 2) fail(lineNo, "size line: needs WxH");
            std::tie(dump.width, dump.height) = pair(w[1], 'x', lineNo);
            if (dump.width <= 0 || dump.height <= 0) fail(lineNo, "size line: an empty window");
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
    // An empty dump (or one cut before its page) shows nothing to check.
    if (pages == 0) throw std::runtime_error("no page line: an empty or cut dump");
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
