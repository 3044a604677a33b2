// Images of the visible controls, drawn from the model for printouts and
// page images (the windows show real widgets instead).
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

QColor textColour(const pm::Control& c) { return toQColor(c.enabled() ? c.foreColor() : 0x80000011); }

double emPx(const pm::Control& c, double s) { return pm::emMillimetres(c.font().size) * s; }

// Lines of a caption, each drawn at x by the caller's choice; the block starts at top.
void drawLines(QPainter& p, const pm::Control& c, const Place& at, double top, pm::TextAlign align) {
    const double em = emPx(c, at.s);
    double y = top;
    for (const auto& line : pm::splitLines(c.text())) {
        const double w = pm::textWidth(line, c.font().size) * at.s;
        const double x = align == pm::TextAlign::Center  ? at.r.center().x() - w / 2
                         : align == pm::TextAlign::Right ? at.r.right() - w
                                                         : at.r.left();
        drawCellText(p, line, c.font(), QPointF(x, y), at.s, textColour(c));
        y += em;
    }
}

double blockHeight(const pm::Control& c, double s) { return pm::splitLines(c.text()).size() * emPx(c, s); }

void outline(QPainter& p, const QRectF& r, const QColor& colour, double u) {
    p.setPen(QPen(colour, u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(u / 2, u / 2, -u / 2, -u / 2));
}

void paintTextBox(QPainter& p, const pm::Control& c, const Place& at) {
    p.fillRect(at.r, toQColor(c.backColor()));
    const double border = c.borderless() ? 0 : at.u;
    if (border > 0) outline(p, at.r, kEdge, at.u);
    Place inner = at;
    inner.r = at.r.adjusted(border + 2 * at.u, 0, -(border + 2 * at.u), 0);
    const bool oneLine = pm::splitLines(c.text()).size() == 1;
    const double top = oneLine ? at.r.center().y() - emPx(c, at.s) / 2 : at.r.top() + border + 2 * at.u;
    drawLines(p, c, inner, top, c.align());
}

void paintLabel(QPainter& p, const pm::Control& c, const Place& at) {
    if (!c.transparent()) p.fillRect(at.r, toQColor(c.backColor()));
    drawLines(p, c, at, at.r.top(), c.align());
}

// A raised face with a light upper-left and a shaded lower-right edge.
void raisedFace(QPainter& p, const QRectF& r, const QColor& face, double u) {
    p.fillRect(r, face);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), u), kHighlight);
    p.fillRect(QRectF(r.left(), r.top(), u, r.height()), kHighlight);
    p.fillRect(QRectF(r.left(), r.bottom() - u, r.width(), u), kShadow);
    p.fillRect(QRectF(r.right() - u, r.top(), u, r.height()), kShadow);
}

void paintCommandButton(QPainter& p, const pm::Control& c, const Place& at) {
    outline(p, at.r, QColor(100, 100, 100), at.u);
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
    caption.r.setLeft(at.r.left() + (kMarkPx + 5) * at.u);
    drawLines(p, c, caption, at.r.center().y() - blockHeight(c, at.s) / 2, pm::TextAlign::Left);
}

void paintOptionButton(QPainter& p, const pm::Control& c, const Place& at) {
    p.fillRect(at.r, toQColor(c.backColor()));
    const QRectF m = markRect(at);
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
    const double edgeTop = c.text().empty() ? at.r.top() : at.r.top() + em / 2;
    const QRectF edge(at.r.left(), edgeTop, at.r.width() - at.u, at.r.bottom() - edgeTop - at.u);
    outline(p, edge.translated(at.u, at.u), kHighlight, at.u);
    outline(p, edge, kShadow, at.u);
    if (c.text().empty()) return;
    const std::string caption = pm::splitLines(c.text()).front();
    const double w = pm::textWidth(caption, c.font().size) * at.s;
    const QPointF topLeft(at.r.left() + 7 * at.u, at.r.top());
    p.fillRect(QRectF(topLeft.x() - at.u, topLeft.y(), w + 2 * at.u, em), back);
    drawCellText(p, caption, c.font(), topLeft, at.s, textColour(c));
}

void paintLineShape(QPainter& p, const pm::Control& c, double s) {
    const double x1 = c.x1() * s, y1 = c.y1() * s, x2 = c.x2() * s, y2 = c.y2() * s;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const int width = std::clamp(c.borderWidth(), 1, kWidestPen);
    QPen pen(toQColor(c.borderColor()), width * pixelScale(s), Qt::SolidLine, width > 1 ? Qt::RoundCap : Qt::FlatCap);
    p.setPen(pen);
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

// Track, arrow buttons at both ends and the thumb at the value's place
// between Min (top) and Max (bottom); Min may be the larger.
void paintVScrollBar(QPainter& p, const pm::Control& c, const Place& at) {
    const QRectF& r = at.r;
    p.fillRect(r, kTrack);
    const double button = std::min(r.width(), r.height() / 3);
    const QRectF upper(r.left(), r.top(), r.width(), button), lower(r.left(), r.bottom() - button, r.width(), button);
    raisedFace(p, upper, toQColor(pm::kButtonFace), at.u);
    raisedFace(p, lower, toQColor(pm::kButtonFace), at.u);
    arrowHead(p, upper, true);
    arrowHead(p, lower, false);
    const double range = static_cast<double>(c.max()) - c.min();
    const double fraction = range == 0 ? 0 : std::clamp((static_cast<double>(c.value()) - c.min()) / range, 0.0, 1.0);
    const double travel = std::max(0.0, r.height() - 3 * button);
    const QRectF thumb(r.left(), upper.bottom() + fraction * travel, r.width(), button);
    raisedFace(p, thumb, kThumb, at.u);
    outline(p, r, kShadow, at.u);
}

void paintControl(QPainter& p, const pm::Control& c, double s) {
    if (c.kind() == ControlKind::Line) {
        paintLineShape(p, c, s);
        return;
    }
    const QRectF mm = controlRectMm(c);
    const Place at{QRectF(mm.left() * s, mm.top() * s, mm.width() * s, mm.height() * s), s, pixelScale(s)};
    if (!at.r.isValid() || !std::isfinite(at.r.left()) || !std::isfinite(at.r.top())) return;
    p.save();
    p.setClipRect(at.r, Qt::IntersectClip);
    switch (c.kind()) {
        case ControlKind::TextBox: paintTextBox(p, c, at); break;
        case ControlKind::Label: paintLabel(p, c, at); break;
        case ControlKind::CommandButton: paintCommandButton(p, c, at); break;
        case ControlKind::OptionButton: paintOptionButton(p, c, at); break;
        case ControlKind::CheckBox: paintCheckBox(p, c, at); break;
        case ControlKind::Frame: paintFrame(p, c, at); break;
        case ControlKind::VScrollBar: paintVScrollBar(p, c, at); break;
        default: break;
    }
    p.restore();
}

// Frames inside frames are few; the bound only stops a design that puts frames in each other.
constexpr int kMaxNesting = 16;

// Creation order, except that a frame is always drawn before what it holds.
std::vector<const pm::Control*> paintOrder(const pm::Page& page) {
    std::vector<const pm::Control*> order;
    std::set<const pm::Control*> placed;
    for (const auto& owned : page.controls()) {
        std::vector<const pm::Control*> chain;
        for (const pm::Control* c = owned.get(); c && !placed.count(c); c = containerControl(*c)) {
            placed.insert(c);
            chain.push_back(c);
        }
        order.insert(order.end(), chain.rbegin(), chain.rend());
    }
    return order;
}

}  // namespace

void paintControls(QPainter& p, pm::Page& page, double pxPerMm) {
    if (!(pxPerMm > 0) || !std::isfinite(pxPerMm)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const pm::Control* c : paintOrder(page)) {
        if (c->kind() == ControlKind::Timer || c->kind() == ControlKind::Menu || !c->shown()) continue;
        p.save();
        // What a frame holds is seen only inside it.
        const pm::Control* f = containerControl(*c);
        for (int depth = 0; f && depth < kMaxNesting; ++depth, f = containerControl(*f)) {
            const QRectF mm = controlRectMm(*f);
            p.setClipRect(QRectF(mm.left() * pxPerMm, mm.top() * pxPerMm, mm.width() * pxPerMm, mm.height() * pxPerMm),
                          Qt::IntersectClip);
        }
        paintControl(p, *c, pxPerMm);
        p.restore();
    }
    p.restore();
}

}  // namespace qtfront
