// Controls over drawn texts and over each other, and controls of the page
// area reaching past the frame line.
#include <algorithm>
#include <cmath>

#include "layout_check/describe.h"
#include "layout_check/layout_rules.h"
#include "layout_check/page_texts.h"
#include "layout_check/strokes.h"

namespace layout {

namespace {

// The part of a control seen: its frames cut it off at their sides.
Box seenBox(const PageDump& page, const DumpedControl& c) {
    // Climbs from the control's own frame to the outermost, where the frame index is negative, and
    // cuts at each step. A control at x 40 to 80 in a frame at 10 to 60 is seen from 40 to 60.
    Box b = controlBox(c);
    for (int f = c.frame; f >= 0; f = page.controls[f].frame) b = clipTo(b, controlBox(page.controls[f]));
    return b;
}

// True when the holder is a frame at any depth round c. The climb starts at c's frame, so a
// control does not hold itself.
bool holds(const PageDump& page, int holder, int c) {
    for (int f = page.controls[c].frame; f >= 0; f = page.controls[f].frame)
        if (f == holder) return true;
    return false;
}

// Each side of b may stand out by tol and still count as inside.
bool within(const Box& b, const Box& in, double tol) {
    return b.x0 >= in.x0 - tol && b.y0 >= in.y0 - tol && b.x1 <= in.x1 + tol && b.y1 <= in.y1 + tol;
}

// An overlap past the tolerance both ways.
bool beyond(const Box& o, const Tolerances& tol) {
    return o.width() > tol.overlap + kDumpRounding && o.height() > tol.overlap + kDumpRounding;
}

std::string overlapText(const Box& o) { return ": overlap " + mm(o.width()) + " x " + mm(o.height()) + " mm"; }

void textsUnderControls(const PageDump& page, const std::vector<PlacedText>& texts, const Tolerances& tol,
                        std::vector<Violation>& out) {
    for (const auto& c : page.controls) {
        if (!hasArea(c) || !opaque(c)) continue;
        const Box cover = seenBox(page, c);
        for (const auto& t : texts) {
            // Only drawn texts are judged here. A caption has its control as owner, and controls
            // that meet are judged in controlsOverControls.
            if (t.owner >= 0) continue;
            const Box o = clipTo(t.ink, cover);
            if (!beyond(o, tol)) continue;
            out.push_back({Fault::TextUnderControl, t.line, t.what + " under " + describe(c, page) + overlapText(o)});
        }
    }
}

// What the drawing shows under an opaque control is hidden: strokes with a
// stretch under it, fills reaching under it, dots under it (texts: above).
void drawingUnderControls(const PageDump& page, const std::vector<Stroke>& strokes, const Tolerances& tol,
                          std::vector<Violation>& out) {
    for (const auto& c : page.controls) {
        if (!hasArea(c) || !opaque(c)) continue;
        const Box seen = seenBox(page, c);
        // The cover is drawn in by the tolerance on each side, so a line along the control's edge
        // is not taken as hidden. With a tolerance of 0.5, a control from 10 to 50 hides what lies
        // between 10.5 and 49.5.
        const Box cover{seen.x0 + tol.overlap, seen.y0 + tol.overlap, seen.x1 - tol.overlap, seen.y1 - tol.overlap};
        // A control no wider or higher than twice the tolerance has no cover left and is passed
        // over.
        if (cover.width() <= 0 || cover.height() <= 0) continue;
        int hidden = 0;
        std::string first;
        int firstLine = 0;
        // A control gets one violation however much it hides: the first element gives the name and
        // the line, the others are only counted. Three hidden elements read as the first "and 2
        // more".
        auto note = [&](const std::string& what, int line) {
            if (hidden++ == 0) {
                first = what;
                firstLine = line;
            }
        };
        for (const Stroke& s : strokes) {
            if (!s.visible || s.kind == Stroke::Kind::LineControl) continue;
            // A cheap test on the boxes before the segments are clipped one by one; boxes that
            // only touch count as apart.
            if (s.reach.x1 <= cover.x0 || s.reach.x0 >= cover.x1 || s.reach.y1 <= cover.y0 || s.reach.y0 >= cover.y1) continue;
            for (const auto& seg : s.segments) {
                double t0 = 0, t1 = 0;
                // The parameters are fractions of the segment, so their difference times its
                // length is the hidden stretch: 0.25 to 0.5 of a 20 mm line is 5 mm. Stretches
                // under 0.05 mm are let pass.
                if (clip(seg, cover, t0, t1) && std::hypot(seg.b.x - seg.a.x, seg.b.y - seg.a.y) * (t1 - t0) >= 0.05) {
                    note(s.what, s.first);
                    // One hidden piece is enough; going on would count the same stroke several
                    // times.
                    break;
                }
            }
        }
        // Strokes have no kind for a point, so dots are taken from the drawing itself. Taking the
        // extent unchecked holds here because only a blank text has none.
        for (const auto& d : page.drawing) {
            if (d.shape.kind != pm::Primitive::Kind::Point || invisibleOnPage(d.shape.colour)) continue;
            if (d.shape.x1 > cover.x0 && d.shape.x1 < cover.x1 && d.shape.y1 > cover.y0 && d.shape.y1 < cover.y1)
                note(describe(d, *extent(d.shape)), d.line);
        }
        if (hidden == 0) continue;
        out.push_back({Fault::DrawingUnderControl, firstLine,
                       first + (hidden > 1 ? " and " + std::to_string(hidden - 1) + " more" : std::string()) + " under " +
                           describe(c, page)});
    }
}

// A transparent label hides nothing, but its caption lies on what is under it.
std::vector<Box> captionInk(const std::vector<PlacedText>& texts, int owner) {
    std::vector<Box> out;
    for (const auto& t : texts)
        if (t.owner == owner) out.push_back(t.ink);
    return out;
}

void controlsOverControls(const PageDump& page, const std::vector<PlacedText>& texts, const Tolerances& tol,
                          std::vector<Violation>& out) {
    // Starting j after i takes each pair once, and the violation carries the line of the control
    // that comes first in the page's list.
    const int n = static_cast<int>(page.controls.size());
    for (int i = 0; i < n; ++i) {
        const DumpedControl& a = page.controls[i];
        if (!hasArea(a)) continue;
        for (int j = i + 1; j < n; ++j) {
            const DumpedControl& b = page.controls[j];
            // A control inside a frame, at any depth, lies over that frame by design and is no
            // overlap.
            if (!hasArea(b) || holds(page, i, j) || holds(page, j, i)) continue;
            if (!opaque(a) && !opaque(b)) continue;  // captions on captions: the text rules
            const Box ba = seenBox(page, a), bb = seenBox(page, b);
            // A frame standing round a control lets it show.
            if ((a.kind == "Frame" && within(bb, ba, tol.overlap)) || (b.kind == "Frame" && within(ba, bb, tol.overlap)))
                continue;
            Box o = clipTo(ba, bb);
            if (!beyond(o, tol)) continue;
            // A transparent label over a control: only its glyphs are in the way.
            const int label = opaque(a) ? (opaque(b) ? -1 : j) : i;
            // Two transparent controls were passed over above, so at most one of the pair is the
            // label, and -1 means both are opaque. The label's caption lines are measured against
            // the other control's seen part, and the first one that overlaps replaces o, so the
            // message gives the overlap of the glyphs and not of the label's whole box.
            if (label >= 0) {
                const Box other = label == i ? bb : ba;
                bool hit = false;
                for (const Box& g : captionInk(texts, label)) {
                    const Box go = clipTo(g, other);
                    if (beyond(go, tol)) {
                        o = go;
                        hit = true;
                        break;
                    }
                }
                if (!hit) continue;
            }
            out.push_back({Fault::ControlOverlap, a.line, describe(a, page) + " and " + describe(b, page) + overlapText(o)});
        }
    }
}

void controlsAcrossFrameLine(const PageDump& page, const Tolerances& tol, std::vector<Violation>& out) {
    double x = 0;
    if (!frameLineX(page, x)) return;
    for (const auto& c : page.controls) {
        // A line control is seen with no area; the frame line is Line1 itself.
        const bool lineControl = c.kind == "Line" && c.id != "Line1";
        // A control inside a frame is left out because its frame cuts it off; the outermost frame
        // is judged itself.
        if (c.frame >= 0 || (!hasArea(c) && !lineControl)) continue;
        const Box b = controlBox(c);
        // Only a control standing on both sides counts. With the line at x 200 and a tolerance of
        // 0.5, one from 190 to 205 reaches 5.00 mm past it, while one from 200 to 230 passes.
        if (b.x0 < x - tol.edge && b.x1 > x + tol.edge)
            out.push_back({Fault::ControlAcrossFrameLine, c.line,
                           describe(c, page) + ": reaches " + mm(b.x1 - x) + " mm past the frame line at x " + mm(x)});
    }
}

}  // namespace

// The texts must come from this same page, as their owners are indices into its controls. The
// rules only add to out and do not read it, so their order sets just the order of the violations.
void checkControlCover(const PageDump& page, const std::vector<PlacedText>& texts, const std::vector<Stroke>& strokes,
                       const Tolerances& tol, std::vector<Violation>& out) {
    textsUnderControls(page, texts, tol, out);
    drawingUnderControls(page, strokes, tol, out);
    controlsOverControls(page, texts, tol, out);
    controlsAcrossFrameLine(page, tol, out);
}

}  // namespace layout
