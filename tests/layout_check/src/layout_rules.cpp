/*
 * Turns one page dump into a list of layout faults, ordered by the dump line each is filed under.
 * checkPage first runs the checks that read the dump directly, then builds the visible texts and
 * the strokes once and hands them to the text, crossing, leader and cover checks. Findings gather
 * in one shared vector, so the order of the calls matters only between faults of the same line.
 * Boxes are in millimetres with y growing downwards. The search for the frame line also serves the
 * line crossing check.
 */
#include "layout_check/layout_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "fw/form.h"
#include "layout_check/describe.h"
#include "layout_check/leaders.h"
#include "layout_check/page_texts.h"
#include "layout_check/text_boxes.h"
#include "pm/text_metrics.h"

namespace layout {

namespace {

using K = pm::Primitive::Kind;

// Negative when the two stretches lie apart, its size then being the gap: 0–10 against 12–20 gives
// 10 - 12 = -2. checkOverlaps relies on that sign.
double overlapOf(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

bool digit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }
// The point counts, so "12." before "5" is still a number joint; a comma or the E of an exponent
// does not.
bool numberChar(char32_t c) { return digit(c) || c == U'.'; }

// The glyphs at the joint of two texts read as one number: "1.05E+07" and
// "189000" printed edge to edge.
bool jointReadsAsNumber(const std::string& left, const std::string& right) {
    const auto l = pm::codePoints(left), r = pm::codePoints(right);
    auto blank = [](char32_t c) { return c == U' ' || c == U'\u3000' || c == U'\r' || c == U'\n'; };
    // Blanks at the joint are passed over on both sides, so "12 " followed by " 34" is judged by
    // the 2 and the 3.
    const auto last = std::find_if_not(l.rbegin(), l.rend(), blank);
    const auto first = std::find_if_not(r.begin(), r.end(), blank);
    // A text of blanks alone leaves nothing to read. This must come before the lines below, which
    // step past and dereference these iterators.
    if (last == l.rend() || first == r.end() || !numberChar(*last)) return false;
    // "12.5" then "-3.4" reads "12.5-3.4": a sign and a digit start a number too.
    const auto second = first + 1;
    // The sign needs a number character right behind it: "- 3" after "12" starts no number.
    const bool signed_ = (*first == U'-' || *first == U'+' || *first == U'−') && second != r.end() && numberChar(*second);
    return numberChar(*first) || signed_;
}

// One text printed in pieces: the second drawn where the first one's cells
// end, on the same line. Its pieces read as one word, which they are,
// unless the joint makes one number of two.
bool pieceOfOneText(const PlacedText& a, const PlacedText& b) {
    // Only texts owned by no control can be pieces. The test runs one way, from the end of a to
    // the anchor of b, so the caller must pass the left text first.
    return a.owner < 0 && b.owner < 0 && std::abs(a.cellsEnd - b.anchorX) < 0.02 &&
           std::abs(a.anchorY - b.anchorY) < 0.02 && !jointReadsAsNumber(a.text, b.text);
}

// Takes the texts by value because it sorts them; the caller's list keeps its order.
void checkOverlaps(std::vector<PlacedText> texts, const Tolerances& tol, std::vector<Violation>& out) {
    std::sort(texts.begin(), texts.end(), [](const PlacedText& a, const PlacedText& b) { return a.ink.x0 < b.ink.x0; });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& a = texts[i];
        // Sorted by left edge, so the first text starting beyond the right edge of a, plus the
        // touching slack, ends the search: those after it start no further left.
        for (std::size_t j = i + 1; j < texts.size() && texts[j].ink.x0 < a.ink.x1 + tol.touching; ++j) {
            const PlacedText& b = texts[j];
            // Texts of one control are not held against each other; texts without an owner are,
            // since their negative owner means none.
            if (a.owner >= 0 && a.owner == b.owner) continue;
            const double across = overlapOf(a.ink.x0, a.ink.x1, b.ink.x0, b.ink.x1);
            const double down = overlapOf(a.ink.y0, a.ink.y1, b.ink.y0, b.ink.y1);
            // The same text drawn twice in one place reads as one.
            if (a.text == b.text && std::abs(a.ink.x0 - b.ink.x0) < 0.05 && std::abs(a.ink.y0 - b.ink.y0) < 0.05) continue;
            // The sweep runs left to right, but a report names the text from the earlier dump line
            // first and is filed there.
            const PlacedText& first = a.line <= b.line ? a : b;
            const PlacedText& second = a.line <= b.line ? b : a;
            if (across > tol.overlap + kDumpRounding && down > tol.overlap + kDumpRounding) {
                out.push_back({Fault::TextOverlap, first.line,
                               first.what + " and " + second.what + ": overlap " + mm(across) + " x " + mm(down) + " mm"});
                // An overlap is the graver finding, so the pair is not reported again as running
                // together.
                continue;
            }
            // Texts of one row whose glyphs meet read as one word
            // ("1.05E+07189000"): a column too narrow for its values.
            const bool oneRow = down >= 0.5 * std::min(a.ink.height(), b.ink.height());
            // What remains is a gap smaller than the touching slack or an overlap too small to
            // report above. Of rows 3 and 2 mm high, at least 1 mm must be shared.
            if (!oneRow || across <= -tol.touching || across > tol.overlap + kDumpRounding) continue;
            const PlacedText& left = a.ink.x1 <= b.ink.x1 ? a : b;
            const PlacedText& right = a.ink.x1 <= b.ink.x1 ? b : a;
            if (pieceOfOneText(left, right)) continue;
            out.push_back({Fault::TextsRunTogether, left.line,
                           left.what + " and " + right.what + ": glyphs run together (gap " + mm(std::max(0.0, -across)) +
                               " mm)"});
        }
    }
}

// Below the smallest size a text does not read on the page or on paper.
void checkSmallTexts(const std::vector<PlacedText>& texts, const Tolerances& tol, std::vector<Violation>& out) {
    // The hair of 1e-9 lets a size equal to the limit pass despite floating point error. The
    // values are points; mm only formats them here.
    for (const auto& t : texts)
        if (t.pointSize < tol.smallestText - 1e-9)
            out.push_back({Fault::TextTooSmall, t.line, t.what + ": " + mm(t.pointSize) + " pt, below " + mm(tol.smallestText)});
}

// Names each side passed by however little, without the tolerance that raised the report. In a
// window 100 wide, a box from -2 to 103 gives left by 2 and right by 3.
std::string pastWindow(const Box& b, const PageDump& page) {
    std::string s;
    auto add = [&](const char* side, double by) {
        if (!s.empty()) s += ", ";
        s += std::string(side) + " by " + mm(by) + " mm";
    };
    if (b.x0 < 0) add("left", -b.x0);
    if (b.y0 < 0) add("top", -b.y0);
    if (b.x1 > page.width) add("right", b.x1 - page.width);
    if (b.y1 > page.height) add("bottom", b.y1 - page.height);
    return s;
}

// The tolerance widens the area on all four sides, and a box exactly on the widened edge is still
// inside.
bool outside(const Box& b, const Box& area, double tol) {
    return b.x0 < area.x0 - tol || b.y0 < area.y0 - tol || b.x1 > area.x1 + tol || b.y1 > area.y1 + tol;
}

std::string windowSize(const PageDump& page) { return mm(page.width) + " x " + mm(page.height) + " mm"; }

void checkDrawing(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    const Box window{0, 0, page.width, page.height};
    double frameX = 0;
    const bool hasFrameLine = frameLineX(page, frameX);
    for (const auto& d : page.drawing) {
        const auto b = extent(d.shape);
        if (!b) continue;
        if (outside(*b, window, d.shape.kind == K::Text ? tol.textEdge : tol.edge))
            out.push_back({Fault::OutsideWindow, d.line,
                           describe(d, *b) + ": past the " + windowSize(page) + " window (" + pastWindow(*b, page) + ")"});
        // The shape must stand out on both sides by more than the tolerance, so one that starts or
        // ends at the line does not cross it.
        if (hasFrameLine && b->x0 < frameX - tol.edge && b->x1 > frameX + tol.edge)
            out.push_back({Fault::CrossesFrameLine, d.line,
                           describe(d, *b) + ": crosses the frame line at x " + mm(frameX)});
    }
}

void checkControls(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    const Box window{0, 0, page.width, page.height};
    for (const auto& c : page.controls) {
        // Skipped before both the place and the caption tests.
        if (c.kind == "Menu" || c.kind == "Timer") continue;
        const Box b = controlBox(c);
        // A negative frame means the control stands directly in the window. Otherwise it is an
        // index into page.controls, and the control is held against that frame alone; the frame
        // gets its own turn in this loop.
        if (c.frame < 0) {
            if (outside(b, window, tol.edge)) {
                out.push_back({Fault::ControlOutsideWindow, c.line,
                               describe(c, page) + ": past the " + windowSize(page) + " window (" + pastWindow(b, page) +
                                   ")"});
            } else {
                // Within the control's slack its caption still may not pass the edge at all.
                for (const auto& line : captionLines(c)) {
                    // Only the part of the caption within the control's box is judged here; ink
                    // beyond the room is left to the width test below.
                    const Box seen = clipTo(line.ink, b);
                    if (seen.width() <= 0 || !outside(seen, window, tol.textEdge)) continue;
                    out.push_back({Fault::ControlOutsideWindow, c.line,
                                   describe(c, page) + ": its caption " + shown(line.text) + " past the " +
                                       windowSize(page) + " window (" + pastWindow(seen, page) + ")"});
                    // One line past the edge is enough for a report on this control.
                    break;
                }
            }
        } else {
            const DumpedControl& f = page.controls[c.frame];
            if (outside(b, controlBox(f), tol.edge))
                out.push_back({Fault::ControlOutsideFrame, c.line,
                               describe(c, page) + ": past its frame " + f.id + " at " + span(controlBox(f))});
        }
        for (const auto& line : captionLines(c)) {
            // Positive where ink passes the room: room 10–30 with ink 9–32 gives 1 at the left and
            // 2 at the right. Each side is judged alone, so spare room on one does not make up for
            // a cut on the other.
            const double left = line.room.x0 - line.ink.x0, right = line.ink.x1 - line.room.x1;
            if (left <= tol.cut && right <= tol.cut) continue;
            out.push_back({Fault::TextWiderThanControl, c.line,
                           describe(c, page) + ": " + shown(line.text) + " needs " + mm(line.ink.width()) + " mm, has " +
                               mm(line.room.width()) + " mm" + (left > tol.cut ? ", cut " + mm(left) + " mm at the left" : "") +
                               (right > tol.cut ? ", cut " + mm(right) + " mm at the right" : "")});
        }
    }
}

}  // namespace

const char* faultName(Fault f) {
    switch (f) {
        case Fault::OutsideWindow: return "outside-window";
        case Fault::CrossesFrameLine: return "crosses-frame-line";
        case Fault::TextOverlap: return "text-overlap";
        case Fault::TextWiderThanControl: return "text-wider-than-control";
        case Fault::ControlOutsideWindow: return "control-outside-window";
        case Fault::ControlOutsideFrame: return "control-outside-frame";
        case Fault::TextsRunTogether: return "texts-run-together";
        case Fault::LineThroughText: return "line-through-text";
        case Fault::TextAcrossRule: return "text-across-rule";
        case Fault::TextUnderControl: return "text-under-control";
        case Fault::ControlOverlap: return "control-overlap";
        case Fault::ControlAcrossFrameLine: return "control-across-frame-line";
        case Fault::TextNearRule: return "text-near-rule";
        case Fault::MarkerOverText: return "marker-over-text";
        case Fault::FillOverText: return "fill-over-text";
        case Fault::LeaderTooLong: return "leader-too-long";
        case Fault::LeaderAcrossCurve: return "leader-across-curve";
        case Fault::DrawingUnderControl: return "drawing-under-control";
        case Fault::TextTooSmall: return "text-too-small";
        case Fault::GraphWithoutArea: return "graph-without-area";
    }
    // Reached only by a value outside the cases. With no default above, a compiler can warn when a
    // new fault has no name.
    return "?";
}

bool frameLineX(const PageDump& page, double& x) {
    bool framework = false;
    for (const auto& c : page.controls) {
        // The ends must differ in y as well, so a line shrunk to a point gives no position.
        if (c.kind == "Line" && c.id == "Line1" && std::abs(c.x1 - c.x2) < 0.01 && std::abs(c.y1 - c.y2) >= 0.01) {
            x = c.x1;
            return true;
        }
        // Only remembered, not returned at once, since an upright Line1 may still follow and its
        // own x takes precedence.
        framework = framework || c.id == "Line1" || c.id == "txtEsc";
    }
    // x is written even when the result is false, so callers must test the result before using it.
    x = fw::kFrameLineX;
    return framework;
}

std::vector<Violation> checkPage(const PageDump& page, const Tolerances& tol) {
    std::vector<Violation> out;
    checkDrawing(page, tol, out);
    checkControls(page, tol, out);
    checkGraphFrames(page, tol, out);
    // Leaders refer to texts by their index in this list, so it must not be reordered between the
    // checks.
    const std::vector<PlacedText> texts = visibleTexts(page);
    const std::vector<Stroke> strokes = strokesOf(page);
    checkSmallTexts(texts, tol, out);
    checkOverlaps(texts, tol, out);
    checkLineCrossings(page, texts, strokes, tol, out);
    checkLeaders(strokes, texts, tol, out);
    checkFillCover(page, texts, tol, out);
    checkControlCover(page, texts, strokes, tol, out);
    // Stable, so faults of one line stay in the order the checks ran, and reports come out the
    // same from run to run.
    std::stable_sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) { return a.line < b.line; });
    return out;
}

}  // namespace layout
