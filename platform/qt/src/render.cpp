// Page images for files and paper, rendered from the model at the page's
// full extent (never grabbed from a window).
#include "render.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "painter.h"

namespace qtfront {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 600;
// A page image larger than this many pixels on a side is refused rather
// than allocated.
constexpr int kMaxImageSide = 32000;

void paintPage(QPainter& p, pm::Page& page, double pxPerMm) {
    paintDrawing(p, page, pxPerMm);
    paintControls(p, page, pxPerMm);
}

QString documentName(pm::Page& page) {
    return QString::fromStdString(page.caption().empty() ? page.name() : page.caption());
}

}  // namespace

bool paintOnSheet(QPagedPaintDevice& sheet, pm::Page& page) {
    QPainter p;
    if (!p.begin(&sheet)) return false;
    const double pxPerMm = sheet.logicalDpiX() / kMmPerInch;
    const SheetPlacement place =
        placeOnSheet(QSizeF(sheet.width() / pxPerMm, sheet.height() / pxPerMm), pageExtentMm(page));
    p.translate(place.offsetMm * pxPerMm);
    paintPage(p, page, pxPerMm * place.scale);
    return p.end();
}

SheetPlacement placeOnSheet(QSizeF areaMm, QSizeF extentMm) {
    SheetPlacement place;
    if (extentMm.width() > 0 && extentMm.height() > 0)
        place.scale = std::min({1.0, areaMm.width() / extentMm.width(), areaMm.height() / extentMm.height()});
    place.scale = std::max(place.scale, 0.0);
    place.offsetMm = QPointF((areaMm.width() - extentMm.width() * place.scale) / 2,
                             (areaMm.height() - extentMm.height() * place.scale) / 2);
    return place;
}

QImage pageImage(pm::Page& page, double dotsPerInch) {
    if (!(dotsPerInch > 0) || !std::isfinite(dotsPerInch)) return {};
    const double pxPerMm = dotsPerInch / kMmPerInch;
    const QSizeF extent = pageExtentMm(page);
    const double w = std::round(extent.width() * pxPerMm), h = std::round(extent.height() * pxPerMm);
    if (w < 1 || h < 1 || w > kMaxImageSide || h > kMaxImageSide) return {};
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.setDotsPerMeterX(static_cast<int>(std::lround(pxPerMm * 1000)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(pxPerMm * 1000)));
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paintPage(p, page, pxPerMm);
    }
    return image;
}

bool savePng(pm::Page& page, const QString& path, double dotsPerInch) {
    const QImage image = pageImage(page, dotsPerInch);
    // The fastest zlib level: a replay saves a page image at every step, and
    // the default level spent a quarter of a replay's time compressing.
    constexpr int kFastestCompression = 85;  // Qt's PNG quality 85 = zlib level 1
    return !image.isNull() && image.save(path, "PNG", kFastestCompression);
}

bool printPdf(pm::Page& page, const QString& path) {
    QPdfWriter pdf(path);
    pdf.setResolution(kPdfResolution);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    pdf.setTitle(documentName(page));
    return paintOnSheet(pdf, page);
}

}  // namespace qtfront
