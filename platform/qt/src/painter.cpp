// The page's drawing surface painted with Qt, and the extent of a page image.
#include "painter.h"

#include <QPagedPaintDevice>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pm/clip.h"
#include "pm/text_metrics.h"

namespace qtfront {

namespace {

using Kind = pm::Primitive::Kind;

constexpr double kMinExtentWidthMm = 290;
constexpr double kMinExtentHeightMm = 190;
constexpr double kExtentMarginMm = 2;
// Images are never made larger than this, whatever lies far off the page.
constexpr double kMaxExtentMm = 1000;
// Coordinates beyond this are nonsense; lines are clipped to it, other shapes skipped.
constexpr double kFarMm = 10000;

// Dash patterns of the window system's one-pixel pens, in pen widths.
const QList<qreal> kDash{18, 6};
const QList<qreal> kDot{3, 3};
const QList<qreal> kDashDot{9, 6, 3, 6};
const QList<qreal> kDashDotDot{9, 3, 3, 3, 3, 3};

bool sane(double v) { return std::isfinite(v) && std::abs(v) <= kFarMm; }

// A pen as the window system draws with it: one-pixel pens take the dash
// styles; wider pens are always solid and have round ends and joins.
int penWidth(const pm::Primitive& pr) { return std::clamp(pr.width, 1, kWidestPen); }

QPen modelPen(const pm::Primitive& pr, double pxPerMm) {
    const int width = penWidth(pr);
    if (pr.style == pm::LineStyle::Transparent) return QPen(Qt::NoPen);
    QPen pen(toQColor(pr.colour), width * pixelScale(pxPerMm));
    if (width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (pr.style) {
        case pm::LineStyle::Dash: pen.setDashPattern(kDash); break;
        case pm::LineStyle::Dot: pen.setDashPattern(kDot); break;
        case pm::LineStyle::DashDot: pen.setDashPattern(kDashDot); break;
        case pm::LineStyle::DashDotDot: pen.setDashPattern(kDashDotDot); break;
        default: break;
    }
    return pen;
}

// Axis-aligned geometry is drawn without antialiasing on whole pixels, so
// hairlines stay one crisp pixel wide.
double snap(double mm, double pxPerMm) { return std::round(mm * pxPerMm); }

// Clips the segment to the square of kFarMm; false when nothing is left.
bool clipFar(double& x1, double& y1, double& x2, double& y2) {
    const auto s = pm::clipSpan({-kFarMm, -kFarMm, kFarMm, kFarMm}, {x1, y1}, {x2, y2});
    if (!s) return false;
    const double ox = x1, oy = y1, dx = x2 - x1, dy = y2 - y1;
    x1 = ox + s->enter * dx, y1 = oy + s->enter * dy;
    x2 = ox + s->leave * dx, y2 = oy + s->leave * dy;
    return true;
}

void paintLine(QPainter& p, const pm::Primitive& pr, double s) {
    double x1 = pr.x1, y1 = pr.y1, x2 = pr.x2, y2 = pr.y2;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    if (!clipFar(x1, y1, x2, y2)) return;
    p.setPen(modelPen(pr, s));
    if (x1 == x2 || y1 == y2) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawLine(QPointF(snap(x1, s), snap(y1, s)), QPointF(snap(x2, s), snap(y2, s)));
    } else {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.drawLine(QPointF(x1 * s, y1 * s), QPointF(x2 * s, y2 * s));
    }
}

void paintPoint(QPainter& p, const pm::Primitive& pr, double s) {
    if (!sane(pr.x1) || !sane(pr.y1)) return;
    const double d = penWidth(pr) * pixelScale(s);
    const QColor c = toQColor(pr.colour);
    if (d <= 1.5) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(snap(pr.x1, s), snap(pr.y1, s), std::max(1.0, d), std::max(1.0, d)), c);
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(pr.x1 * s, pr.y1 * s), d / 2, d / 2);
}

// Box corners on whole pixels; the outline and a filled box cover the same
// pixels, corners included.
QRectF snappedBox(const pm::Primitive& pr, double s) {
    const double l = snap(std::min(pr.x1, pr.x2), s), r = snap(std::max(pr.x1, pr.x2), s);
    const double t = snap(std::min(pr.y1, pr.y2), s), b = snap(std::max(pr.y1, pr.y2), s);
    return QRectF(l, t, r - l, b - t);
}

void paintBox(QPainter& p, const pm::Primitive& pr, double s) {
    if (!sane(pr.x1) || !sane(pr.y1) || !sane(pr.x2) || !sane(pr.y2)) return;
    QRectF r = snappedBox(pr, s);
    const QPen pen = modelPen(pr, s);
    if (pr.style == pm::LineStyle::InsideSolid && penWidth(pr) > 1) {
        const double in = std::min({pen.widthF() / 2, r.width() / 2, r.height() / 2});
        r.adjust(in, in, -in, -in);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void paintFilledBox(QPainter& p, const pm::Primitive& pr, double s) {
    if (!sane(pr.x1) || !sane(pr.y1) || !sane(pr.x2) || !sane(pr.y2)) return;
    const QRectF r = snappedBox(pr, s);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(r.left(), r.top(), r.width() + 1, r.height() + 1), toQColor(pr.colour));
}

// Span of an arc from start to end counter-clockwise, in degrees (0, 360];
// equal angles make a full circle, as the programs expect of the page.
double spanDegrees(double start, double end) {
    double span = std::fmod(end - start, 2 * std::numbers::pi);
    if (span <= 1e-12) span += 2 * std::numbers::pi;
    return span * 180 / std::numbers::pi;
}

double degrees(double radians) { return std::fmod(radians, 2 * std::numbers::pi) * 180 / std::numbers::pi; }

bool saneCircle(const pm::Primitive& pr) {
    return sane(pr.x1) && sane(pr.y1) && sane(pr.radius) && std::isfinite(pr.startAngle) && std::isfinite(pr.endAngle);
}

QRectF circleRect(const pm::Primitive& pr, double s, double inset = 0) {
    const double r = std::max(0.0, pr.radius * s - inset);
    return QRectF(pr.x1 * s - r, pr.y1 * s - r, 2 * r, 2 * r);
}

void paintArc(QPainter& p, const pm::Primitive& pr, double s) {
    if (!saneCircle(pr)) return;
    const QPen pen = modelPen(pr, s);
    const double inset = pr.style == pm::LineStyle::InsideSolid && penWidth(pr) > 1 ? pen.widthF() / 2 : 0;
    const QRectF rect = circleRect(pr, s, inset);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (pr.kind == Kind::Circle) {
        p.drawEllipse(rect);
        return;
    }
    // A path keeps the angles exact (drawArc rounds them to 1/16 degree).
    QPainterPath path;
    const double start = degrees(pr.startAngle);
    path.arcMoveTo(rect, start);
    path.arcTo(rect, start, spanDegrees(pr.startAngle, pr.endAngle));
    p.drawPath(path);
}

// Fills are outlined with a hairline of their own colour, so fills that meet
// leave no background seam between them.
void setFill(QPainter& p, const QColor& c) {
    QPen edge(c, 0);
    p.setPen(edge);
    p.setBrush(c);
    p.setRenderHint(QPainter::Antialiasing, true);
}

void paintSector(QPainter& p, const pm::Primitive& pr, double s) {
    if (!saneCircle(pr)) return;
    const QRectF rect = circleRect(pr, s);
    QPainterPath path;
    const double span = spanDegrees(pr.startAngle, pr.endAngle);
    if (span >= 360) {
        path.addEllipse(rect);
    } else {
        path.moveTo(rect.center());
        path.arcTo(rect, degrees(pr.startAngle), span);
        path.closeSubpath();
    }
    setFill(p, toQColor(pr.colour));
    p.drawPath(path);
}

void paintPolygon(QPainter& p, const pm::Primitive& pr, double s) {
    QPolygonF poly;
    for (const auto& pt : pr.points) {
        if (!sane(pt.x) || !sane(pt.y)) return;
        poly << QPointF(pt.x * s, pt.y * s);
    }
    if (poly.size() < 3) return;
    setFill(p, toQColor(pr.colour));
    p.drawPolygon(poly, Qt::OddEvenFill);
}

void paintText(QPainter& p, const pm::Primitive& pr, double s) {
    if (!sane(pr.x1) || !sane(pr.y1)) return;
    drawCellText(p, pr.text, pr.font, QPointF(pr.x1 * s, pr.y1 * s), s, toQColor(pr.colour));
}

void paintPrimitive(QPainter& p, const pm::Primitive& pr, double s) {
    switch (pr.kind) {
        case Kind::Line: paintLine(p, pr, s); break;
        case Kind::Point: paintPoint(p, pr, s); break;
        case Kind::Box: paintBox(p, pr, s); break;
        case Kind::FilledBox: paintFilledBox(p, pr, s); break;
        case Kind::Arc:
        case Kind::Circle: paintArc(p, pr, s); break;
        case Kind::FilledSector: paintSector(p, pr, s); break;
        case Kind::FilledPolygon: paintPolygon(p, pr, s); break;
        case Kind::Text: paintText(p, pr, s); break;
    }
}

// Widens right and bottom (mm) to cover one primitive.
void primitiveExtent(const pm::Primitive& pr, double& right, double& bottom) {
    auto cover = [&](double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    };
    switch (pr.kind) {
        case Kind::Line:
        case Kind::Box:
        case Kind::FilledBox:
            cover(pr.x1, pr.y1);
            cover(pr.x2, pr.y2);
            break;
        case Kind::Point: cover(pr.x1, pr.y1); break;
        case Kind::Circle: cover(pr.x1 + pr.radius, pr.y1 + pr.radius); break;
        case Kind::Arc:
        case Kind::FilledSector: {
            // Only the part drawn counts: a flat arc of a large circle must
            // not stretch the image to the circle's far side. Its right and
            // bottom ends, and the circle's right-most and lowest points
            // where the sweep passes them (angles 0 and 3/2 pi on the page).
            const double r = pr.radius, span = spanDegrees(pr.startAngle, pr.endAngle) * std::numbers::pi / 180;
            auto at = [&](double a) { cover(pr.x1 + r * std::cos(a), pr.y1 - r * std::sin(a)); };
            auto swept = [&](double a) {
                const double d = std::fmod(std::fmod(a - pr.startAngle, 2 * std::numbers::pi) + 2 * std::numbers::pi,
                                           2 * std::numbers::pi);
                return d <= span;
            };
            at(pr.startAngle);
            at(pr.startAngle + span);
            for (double a : {0.0, 1.5 * std::numbers::pi})
                if (swept(a)) at(a);
            if (pr.kind == Kind::FilledSector) cover(pr.x1, pr.y1);
            break;
        }
        case Kind::FilledPolygon:
            for (const auto& pt : pr.points) cover(pt.x, pt.y);
            break;
        case Kind::Text:
            // The vertical font keeps the cells of the horizontal one (only
            // its glyphs are turned): both run to the right.
            cover(pr.x1 + pm::textWidth(pr.text, pr.font.size), pr.y1 + pm::emMillimetres(pr.font.size));
            break;
    }
}

}  // namespace

QColor toQColor(pm::Colour c) {
    const pm::Rgb rgb = pm::resolve(c);
    return QColor(rgb.r, rgb.g, rgb.b);
}

const pm::Control* containerControl(const pm::Control& c) { return c.containerControl(); }

QRectF controlRectMm(const pm::Control& c) {
    const double ox = c.originX(), oy = c.originY();
    if (c.kind() == pm::ControlKind::Line)
        return QRectF(QPointF(ox + std::min(c.x1(), c.x2()), oy + std::min(c.y1(), c.y2())),
                      QPointF(ox + std::max(c.x1(), c.x2()), oy + std::max(c.y1(), c.y2())));
    return QRectF(c.pageLeft(), c.pageTop(), c.width(), c.height());
}

void paintDrawing(QPainter& p, pm::Page& page, double pxPerMm) {
    if (!(pxPerMm > 0) || !std::isfinite(pxPerMm)) return;
    p.save();
    const QSizeF extent = pageExtentMm(page);
    QRectF background(0, 0, extent.width() * pxPerMm, extent.height() * pxPerMm);
    // A window may be larger than the page image: its background goes to its edges.
    if (!dynamic_cast<QPagedPaintDevice*>(p.device()))
        background = background.united(p.worldTransform().inverted().mapRect(QRectF(p.viewport())));
    p.fillRect(background, toQColor(page.backColor()));
    const CellTextFonts fonts(p);
    for (const auto& pr : page.displayList()) paintPrimitive(p, pr, pxPerMm);
    p.restore();
}

QSizeF pageExtentMm(pm::Page& page) {
    double right = std::max(kMinExtentWidthMm, page.width());
    double bottom = std::max(kMinExtentHeightMm, page.height());
    double farRight = 0, farBottom = 0;
    for (const auto& pr : page.displayList()) primitiveExtent(pr, farRight, farBottom);
    for (const auto& c : page.controls()) {
        if (c->kind() == pm::ControlKind::Timer || c->kind() == pm::ControlKind::Menu || !c->shown()) continue;
        const QRectF r = controlRectMm(*c);
        if (std::isfinite(r.right())) farRight = std::max(farRight, r.right());
        if (std::isfinite(r.bottom())) farBottom = std::max(farBottom, r.bottom());
    }
    right = std::max(right, farRight + kExtentMarginMm);
    bottom = std::max(bottom, farBottom + kExtentMarginMm);
    return QSizeF(std::min(right, kMaxExtentMm), std::min(bottom, kMaxExtentMm));
}

}  // namespace qtfront
