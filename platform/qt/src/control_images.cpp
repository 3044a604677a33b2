// Images of the visible controls, drawn from the model: printouts and page
// images paint them all, a window paints each widget with its control's.
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "painter.h"
#include "pm/text_metrics.h"

namespace qtfront {

namespace {

using pm::ControlKind;

// Colours of the control chrome.
const QColor kEdge(122, 122, 122);    // thin borders of boxes and marks
const QColor kShadow(160, 160, 160);  // lower-right edge of raised faces
const QColor kHighlight(255, 255, 255);
const QColor kTrack(230, 230, 230);  // scroll bar track
const QColor kThumb(205, 205, 205);

// Geometry of one control image: the control's rectangle in device pixels
// and the size of one 96-dpi pixel.
struct Place {
    QRectF r;
    double s;  // device pixels per mm
    double u;  // device pixels per 96-dpi pixel
};

// A disabled control gives up its own text colour for one fixed colour. The option dot, the
// checked tick and the caret take their colour here too, so they change together with the caption.
QColor textColour(const pm::Control& c) { return toQColor(c.enabled() ? c.foreColor() : 0x80000011); }

// The em is also the line pitch in drawLines, so a caption of three lines is three of these high.
double emPx(const pm::Control& c, double s) { return pm::emMillimetres(c.font().size) * s; }

// Lines of a caption aligned across at.r, the block starting at top.
// Returns where the last line ends (its right end, at its top).
QPointF drawLines(QPainter& p, const pm::Control& c, const Place& at, double top, pm::TextAlign align) {
    const double em = emPx(c, at.s);
    auto lineStart = [&](double w) {
        return align == pm::TextAlign::Center  ? at.r.center().x() - w / 2
               : align == pm::TextAlign::Right ? at.r.right() - w
                                               : at.r.left();
    };
    // The start of a line of no width, so a caret still has an aligned place if there is no line
    // to draw.
    QPointF end(lineStart(0), top);
    double y = top;
    for (const auto& line : pm::splitLines(c.text())) {
        const double w = pm::textWidth(line, c.font().size) * at.s;
        const double x = lineStart(w);
        drawCellText(p, line, c.font(), QPointF(x, y), at.s, textColour(c));
        // Taken before y advances, so the point is level with the top of the last line and a caret
        // can be filled downwards from it.
        end = QPointF(x + w, y);
        y += em;
    }
    return end;
}

// Uses the same line pitch as drawLines; the two must agree or vertically centred captions drift.
double blockHeight(const pm::Control& c, double s) { return pm::splitLines(c.text()).size() * emPx(c, s); }

void outline(QPainter& p, const QRectF& r, const QColor& colour, double u) {
    p.setPen(QPen(colour, u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so the path is moved in by half the pen width to keep the whole
    // stroke inside r. With u = 2 the path lies 1 inside and the stroke covers 0 to 2.
    p.drawRect(r.adjusted(u / 2, u / 2, -u / 2, -u / 2));
}

void paintTextBox(QPainter& p, const pm::Control& c, const Place& at, bool caret) {
    p.fillRect(at.r, toQColor(c.backColor()));
    const double border = c.borderless() ? 0 : at.u;
    if (border > 0) outline(p, at.r, kEdge, at.u);
    Place inner = at;
    // Text keeps 3 pixels from the sides with a border and 2 without. Only the sides move, because
    // drawLines takes its vertical place from top and not from the rectangle.
    inner.r = at.r.adjusted(border + 2 * at.u, 0, -(border + 2 * at.u), 0);
    const bool oneLine = pm::splitLines(c.text()).size() == 1;
    // A single line sits in the middle of the box's height; several lines start under the top
    // border.
    const double top = oneLine ? at.r.center().y() - emPx(c, at.s) / 2 : at.r.top() + border + 2 * at.u;
    const QPointF end = drawLines(p, c, inner, top, c.align());
    // The caret stands after the last character of the text, wherever the last line ends under the
    // current alignment.
    if (caret) p.fillRect(QRectF(end.x(), end.y(), at.u, emPx(c, at.s)), textColour(c));
}

void paintLabel(QPainter& p, const pm::Control& c, const Place& at) {
    // A transparent label leaves what was painted before it visible, so its look depends on the
    // painting order.
    if (!c.transparent()) p.fillRect(at.r, toQColor(c.backColor()));
    drawLines(p, c, at, at.r.top(), c.align());
}

// A raised face with a light upper-left and a shaded lower-right edge.
void raisedFace(QPainter& p, const QRectF& r, const QColor& face, double u) {
    p.fillRect(r, face);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), u), kHighlight);
    p.fillRect(QRectF(r.left(), r.top(), u, r.height()), kHighlight);
    // The shaded edges come after the light ones and so own the lower-left and upper-right corners
    // where they cross.
    p.fillRect(QRectF(r.left(), r.bottom() - u, r.width(), u), kShadow);
    p.fillRect(QRectF(r.right() - u, r.top(), u, r.height()), kShadow);
}

void paintCommandButton(QPainter& p, const pm::Control& c, const Place& at) {
    outline(p, at.r, QColor(100, 100, 100), at.u);
    // The face is set in by one pixel so that its light and shaded edges do not cover the outline.
    raisedFace(p, at.r.adjusted(at.u, at.u, -at.u, -at.u), toQColor(c.backColor()), at.u);
    drawLines(p, c, at, at.r.center().y() - blockHeight(c, at.s) / 2, pm::TextAlign::Center);
}

constexpr double kMarkPx = 13;  // option circle and check box square, at 96 dpi

// The mark's square at the left of an option button or check box, centred vertically.
QRectF markRect(const Place& at) {
    const double d = kMarkPx * at.u;
    return QRectF(at.r.left() + at.u, at.r.center().y() - d / 2, d, d);
}

void paintCaptionRightOfMark(QPainter& p, const pm::Control& c, const Place& at) {
    Place caption = at;
    // Moves only the left edge; the right one stays. The mark covers pixels 1 to 14 and the
    // caption starts at 18, which leaves a gap of 4.
    caption.r.setLeft(at.r.left() + (kMarkPx + 5) * at.u);
    drawLines(p, c, caption, at.r.center().y() - blockHeight(c, at.s) / 2, pm::TextAlign::Left);
}

void paintOptionButton(QPainter& p, const pm::Control& c, const Place& at) {
    p.fillRect(at.r, toQColor(c.backColor()));
    const QRectF m = markRect(at);
    // Smoothing is for the circles only. It is switched off again below, as the straight edges of
    // other controls rely on it being off.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kEdge, at.u));
    p.setBrush(Qt::white);
    p.drawEllipse(m.adjusted(at.u / 2, at.u / 2, -at.u / 2, -at.u / 2));
    if (c.value()) {
        p.setPen(Qt::NoPen);
        p.setBrush(textColour(c));
        p.drawEllipse(m.center(), 2.5 * at.u, 2.5 * at.u);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    paintCaptionRightOfMark(p, c, at);
}

void paintCheckBox(QPainter& p, const pm::Control& c, const Place& at) {
    p.fillRect(at.r, toQColor(c.backColor()));
    const QRectF m = markRect(at);
    p.fillRect(m, Qt::white);
    outline(p, m, kEdge, at.u);
    if (c.value()) {
        // 1 checked, 2 greyed.
        const QColor tick = c.value() == 1 ? textColour(c) : kShadow;
        QPolygonF mark;
        // For a mark square from 0 to 13 and u = 1, the tick runs from (3, 6.5) down to (5.5, 9.5)
        // and up to (10, 3.5).
        mark << QPointF(m.left() + 3 * at.u, m.center().y()) << QPointF(m.left() + 5.5 * at.u, m.bottom() - 3.5 * at.u)
             << QPointF(m.right() - 3 * at.u, m.top() + 3.5 * at.u);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(tick, 1.6 * at.u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(mark);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    paintCaptionRightOfMark(p, c, at);
}

// An etched rectangle whose top edge runs through the middle of the caption.
void paintFrame(QPainter& p, const pm::Control& c, const Place& at) {
    const QColor back = toQColor(c.backColor());
    p.fillRect(at.r, back);
    const double em = emPx(c, at.s);
    // With a caption whose em is 12, the edge starts 6 below the top, halfway down the text;
    // without a caption it starts at the top.
    const double edgeTop = c.text().empty() ? at.r.top() : at.r.top() + em / 2;
    // One pixel is left free at the right and bottom, because the light copy drawn next is shifted
    // by that much and must still fit in the control.
    const QRectF edge(at.r.left(), edgeTop, at.r.width() - at.u, at.r.bottom() - edgeTop - at.u);
    outline(p, edge.translated(at.u, at.u), kHighlight, at.u);
    outline(p, edge, kShadow, at.u);
    if (c.text().empty()) return;
    const std::string caption = pm::splitLines(c.text()).front();
    const double w = pm::textWidth(caption, c.font().size) * at.s;
    const QPointF topLeft(at.r.left() + 7 * at.u, at.r.top());
    // Wipes the edge behind the caption, with a pixel to spare on each side. It has to follow both
    // outlines and precede the text.
    p.fillRect(QRectF(topLeft.x() - at.u, topLeft.y(), w + 2 * at.u, em), back);
    drawCellText(p, caption, c.font(), topLeft, at.s, textColour(c));
}

void paintLineShape(QPainter& p, const pm::Control& c, double s) {
    // A line in a frame is placed from the frame's top left, as every control is.
    const double ox = c.originX(), oy = c.originY();
    const double x1 = (ox + c.x1()) * s, y1 = (oy + c.y1()) * s, x2 = (ox + c.x2()) * s, y2 = (oy + c.y2()) * s;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // At least 1, since Qt takes a pen of width 0 as a hairline that ignores scaling.
    const int width = std::clamp(c.borderWidth(), 1, kWidestPen);
    QPen pen(toQColor(c.borderColor()), width * pixelScale(s), Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
    // Horizontal and vertical lines are rounded to whole pixels and drawn without smoothing, which
    // keeps them sharp. Equal coordinates round alike, so such a line stays straight.
    const bool straight = x1 == x2 || y1 == y2;
    p.setRenderHint(QPainter::Antialiasing, !straight);
    if (straight)
        p.drawLine(QPointF(std::round(x1), std::round(y1)), QPointF(std::round(x2), std::round(y2)));
    else
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.setRenderHint(QPainter::Antialiasing, false);
}

void arrowHead(QPainter& p, const QRectF& button, bool up) {
    const QPointF c = button.center();
    const double h = std::min(button.width(), button.height()) / 4, w = h * 2;
    // y grows downwards. In a 16 by 16 button h is 4 and w is 8; pointing up, the base lies 2
    // below the centre and the tip 2 above it.
    const double dir = up ? -1 : 1;
    QPolygonF tri;
    tri << QPointF(c.x() - w / 2, c.y() - dir * h / 2) << QPointF(c.x() + w / 2, c.y() - dir * h / 2)
        << QPointF(c.x(), c.y() + dir * h / 2);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 96, 96));
    p.drawPolygon(tri);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// Track, arrow buttons at both ends and the thumb at its place between Min
// (top) and Max (bottom).
void paintVScrollBar(QPainter& p, const Place& at, double thumbFraction) {
    const ScrollBarParts parts = scrollBarParts(at.r, thumbFraction);
    p.fillRect(at.r, kTrack);
    raisedFace(p, parts.upper, toQColor(pm::kButtonFace), at.u);
    raisedFace(p, parts.lower, toQColor(pm::kButtonFace), at.u);
    arrowHead(p, parts.upper, true);
    arrowHead(p, parts.lower, false);
    raisedFace(p, parts.thumb, kThumb, at.u);
    // Drawn last, so the outline runs unbroken over the sides of the buttons and the thumb.
    outline(p, at.r, kShadow, at.u);
}

}  // namespace

ScrollBarParts scrollBarParts(const QRectF& r, double thumbFraction) {
    // NaN and infinity are caught before the clamp and put the thumb at the top.
    const double fraction = std::isfinite(thumbFraction) ? std::clamp(thumbFraction, 0.0, 1.0) : 0.0;
    // At most a third of the height, so both buttons and the equally high thumb fit even in a
    // short bar.
    const double button = std::max(0.0, std::min(r.width(), r.height() / 3));
    ScrollBarParts parts;
    parts.upper = QRectF(r.left(), r.top(), r.width(), button);
    parts.lower = QRectF(r.left(), r.bottom() - button, r.width(), button);
    parts.groove = QRectF(r.left(), parts.upper.bottom(), r.width(), std::max(0.0, r.height() - 2 * button));
    // The way the thumb's top can go. A bar 10 wide and 100 high has buttons of 10, a groove of 80
    // and a travel of 70, so fraction 0.5 puts the thumb from 45 to 55. In a bar 24 high the parts
    // are 8 each and the thumb cannot move.
    const double travel = std::max(0.0, r.height() - 3 * button);
    parts.thumb = QRectF(r.left(), parts.upper.bottom() + fraction * travel, r.width(), button);
    return parts;
}

double thumbFraction(const pm::Control& bar) {
    // Widened before subtracting, as the span between two ints can overflow an int. The sign is
    // kept: with Min 50, Max 0 and value 45 the result is -5 / -50 = 0.1, near the top.
    const double range = static_cast<double>(bar.max()) - bar.min();
    return range == 0 ? 0 : std::clamp((static_cast<double>(bar.value()) - bar.min()) / range, 0.0, 1.0);
}

void paintControl(QPainter& p, const pm::Control& c, double s, const LiveState& live) {
    // A line is drawn from its end points and may have no width or height, so it must branch off
    // before the rectangle check below, which would reject it.
    if (c.kind() == ControlKind::Line) {
        paintLineShape(p, c, s);
        return;
    }
    const QRectF mm = controlRectMm(c);
    const Place at{QRectF(mm.left() * s, mm.top() * s, mm.width() * s, mm.height() * s), s, pixelScale(s)};
    // A QRectF is valid only with a width and height above zero, so empty controls end here.
    if (!at.r.isValid() || !std::isfinite(at.r.left()) || !std::isfinite(at.r.top())) return;
    p.save();
    // Intersecting keeps the clip of the surrounding frames that paintControls has set; replacing
    // it would let a control show outside its frame.
    p.setClipRect(at.r, Qt::IntersectClip);
    switch (c.kind()) {
        case ControlKind::TextBox: paintTextBox(p, c, at, live.caret); break;
        case ControlKind::Label: paintLabel(p, c, at); break;
        case ControlKind::CommandButton: paintCommandButton(p, c, at); break;
        case ControlKind::OptionButton: paintOptionButton(p, c, at); break;
        case ControlKind::CheckBox: paintCheckBox(p, c, at); break;
        case ControlKind::Frame: paintFrame(p, c, at); break;
        // A thumb position supplied by the caller wins over the one worked out from the control's
        // value.
        case ControlKind::VScrollBar: paintVScrollBar(p, at, live.thumbFraction.value_or(thumbFraction(c))); break;
        default: break;
    }
    p.restore();
}

namespace {

// Frames inside frames are few; the bound only stops a design that puts frames in each other.
constexpr int kMaxNesting = 16;

// Labels and lines are drawn by their container itself, beneath its other controls.
bool graphic(const pm::Control& c) { return c.kind() == ControlKind::Label || c.kind() == ControlKind::Line; }

// Null means the control is stacked at page level, which includes one whose container is not a
// frame.
const pm::Control* holdingFrame(const pm::Control& c) {
    const pm::Control* f = containerControl(c);
    return f && f->kind() == ControlKind::Frame ? f : nullptr;
}

}  // namespace

// Bottom to top, with each control listed once. For a button B, a frame F, a label L on the page
// and an option O in F, created in that order, the result is L, B, F, O.
std::vector<const pm::Control*> stackingOrder(const pm::Page& page) {
    std::vector<const pm::Control*> order;
    std::set<const pm::Control*> placed;
    const auto& all = page.controls();
    // The lambda is handed to itself as self, because it cannot otherwise name itself to recurse.
    auto addHeldBy = [&](auto& self, const pm::Control* frame, int depth) -> void {
        for (bool graphicPass : {true, false}) {
            for (const auto& owned : all) {
                const pm::Control* c = owned.get();
                if (graphic(*c) != graphicPass || holdingFrame(*c) != frame || placed.count(c)) continue;
                placed.insert(c);
                order.push_back(c);
                // A frame's contents follow it directly, before its next sibling, so they lie on
                // its face and a later sibling covers them all. Contents of frames nested beyond
                // the bound are picked up by the last loop.
                if (c->kind() == ControlKind::Frame && depth < kMaxNesting) self(self, c, depth + 1);
            }
        }
    };
    addHeldBy(addHeldBy, nullptr, 0);
    // Frames that hold each other (a design fault) and what they hold go last.
    for (const auto& owned : all)
        if (!placed.count(owned.get())) order.push_back(owned.get());
    return order;
}

void paintControls(QPainter& p, pm::Page& page, double pxPerMm) {
    // Written as a negated comparison so that NaN is turned away as well.
    if (!(pxPerMm > 0) || !std::isfinite(pxPerMm)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const CellTextFonts fonts(p);
    for (const pm::Control* c : stackingOrder(page)) {
        if (c->kind() == ControlKind::Timer || c->kind() == ControlKind::Menu || !c->shown()) continue;
        p.save();
        // What a frame holds is seen only inside it.
        const pm::Control* f = containerControl(*c);
        // Walks outwards through the containers, narrowing the clip at each one, so a control in
        // an inner frame is cut by the outer frame too. The bound ends the walk if containers form
        // a ring.
        for (int depth = 0; f && depth < kMaxNesting; ++depth, f = containerControl(*f)) {
            const QRectF mm = controlRectMm(*f);
            p.setClipRect(QRectF(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm),
                          Qt::IntersectClip);
        }
        paintControl(p, *c, pxPerMm);
        // Drops this control's frame clips, which would otherwise add up and cut the next control.
        p.restore();
    }
    p.restore();
}

}  // namespace qtfront
